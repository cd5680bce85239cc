/*
 * Shows a page's alert, confirm or prompt as a GTK message dialog that blocks inside the view's
 * signal handler, then writes the answer into the request. The title travels as data attached to
 * the view.
 */
#include "platform/gtk/script_dialogs.hpp"

#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {
namespace {

constexpr const char* title_key = "tavren-dialog-title";

gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* request, gpointer) {
    const auto type = webkit_script_dialog_get_dialog_type(request);
    if (type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
        return FALSE;
    const bool alert = type == WEBKIT_SCRIPT_DIALOG_ALERT;
    // A view outside a window is its own toplevel, hence the GTK_IS_WINDOW check below.
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
    // Page text goes through "%s", so a percent sign in it is shown, not read as a format.
    GtkWidget* dialog = gtk_message_dialog_new(
        GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr,
        static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        alert ? GTK_MESSAGE_INFO : GTK_MESSAGE_QUESTION,
        alert ? GTK_BUTTONS_OK : GTK_BUTTONS_OK_CANCEL, "%s",
        webkit_script_dialog_get_message(request));
    gtk_window_set_title(GTK_WINDOW(dialog),
                         static_cast<const char*>(g_object_get_data(G_OBJECT(view), title_key)));
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);

    GtkWidget* entry = nullptr;
    if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
        entry = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(entry), webkit_script_dialog_prompt_get_default_text(request));
        gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
        gtk_box_pack_end(GTK_BOX(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog))),
                         entry, FALSE, FALSE, 0);
    }
    gtk_widget_show_all(dialog);
    // Escape or closing the dialog gives a response other than OK, so a confirm then answers
    // false.
    const bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
    if (type == WEBKIT_SCRIPT_DIALOG_CONFIRM)
        webkit_script_dialog_confirm_set_confirmed(request, accepted);
    // A prompt left unanswered gives the page null, as a cancelled one should.
    if (entry != nullptr && accepted)
        webkit_script_dialog_prompt_set_text(request, gtk_entry_get_text(GTK_ENTRY(entry)));
    // The entry owns the text passed on above, so the dialog must outlive that call.
    gtk_widget_destroy(dialog);
    return TRUE;
}

}  // namespace

void use_own_script_dialogs(WebKitWebView* view, const std::string& title) {
    // The view keeps this copy and frees it when it goes, so `title` need not outlive the call.
    g_object_set_data_full(G_OBJECT(view), title_key, g_strdup(title.c_str()), g_free);
    connect(view, "script-dialog", +on_script_dialog, nullptr);
}

}  // namespace tavren::platform::gtk
