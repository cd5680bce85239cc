// Every GTK and WebKitGTK version difference the backend cares about lives here, so the
// backend's logic reads the same on every supported release.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/gtk/glib_ptr.hpp"

#if !WEBKIT_CHECK_VERSION(2, 40, 0)
#error "WebKitGTK 2.40 or later is needed (script messages with replies)"
#endif

namespace tavren::platform::gtk::compat {

// A web context whose local storage, IndexedDB and cookies persist in `data_dir` and whose
// caches go to `cache_dir`; with no directory given, an ephemeral one.
inline WebKitWebContext* new_web_context(const char* data_dir, const char* cache_dir) {
    const auto manager = GObjectPtr<WebKitWebsiteDataManager>::adopt(
        data_dir != nullptr
            ? webkit_website_data_manager_new("base-data-directory", data_dir,
                                              "base-cache-directory", cache_dir, nullptr)
            : webkit_website_data_manager_new_ephemeral());
    return webkit_web_context_new_with_website_data_manager(manager.get());
}

// A response that would become the document of a frame other than the main one.
inline bool is_sub_frame_document(WebKitResponsePolicyDecision* decision) {
    return !webkit_response_policy_decision_is_main_frame_main_resource(decision);
}

inline void register_reply_handler(WebKitUserContentManager* manager, const char* name) {
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, name, nullptr);
}

}  // namespace tavren::platform::gtk::compat
