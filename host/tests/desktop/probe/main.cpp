// tavren-probe: Tavren's real start-up, bridge and GTK backend with a small test site in place
// of the web interface, for the desktop tests. On standard output, besides the
// "Capturing memory: " lines of the site's calls:
//   Opened: <address>           for every address handed to the system opener (none is opened)
//   Foreign page: <result>      what a page of another origin got from the bridge (or, if
//                               one ever ran, that a sub-frame of another origin ran)
// The page of another origin comes from a loopback HTTP server of the probe's own.
#include <httplib.h>

#include <iostream>
#include <thread>

#include "features/application.hpp"
#include "platform/gtk/backend.hpp"

namespace tavren {

const AssetTable& probe_site();

namespace {

class RecordingOpener final : public platform::Opener {
  public:
    platform::Result open_url(std::string_view url) override {
        std::cout << "Opened: " << url << std::endl;
        return {};
    }
};

// Waits long enough for an answer that a same-origin call gets in milliseconds, then reports.
constexpr const char* foreign_page = R"(<!doctype html>
<title>Another origin</title>
<script>
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tavren;
  let result = handler ? "no answer" : "no bridge";
  if (handler) {
    handler
      .postMessage(JSON.stringify({ cmd: "capture_memory", args: { content: "from a foreign page" } }))
      .then((reply) => (result = "answered " + JSON.stringify(reply)), () => (result = "rejected"));
  }
  setTimeout(() => fetch("/report?result=" + encodeURIComponent(result)), 1500);
</script>)";

// Would report through the probe's server if a sub-frame of another origin could load.
constexpr const char* foreign_frame = R"(<!doctype html>
<title>A sub-frame of another origin</title>
<body>foreign sub-frame content
<script>
  fetch("/report?result=" + encodeURIComponent("a foreign sub-frame ran"));
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tavren;
  if (handler)
    handler.postMessage(JSON.stringify({ cmd: "capture_memory", args: { content: "from a foreign sub-frame" } }));
</script>)";

}  // namespace
}  // namespace tavren

int main() {
    using namespace tavren;
    httplib::Server server;
    server.Get("/foreign.html", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(foreign_page, "text/html");
    });
    server.Get("/frame.html", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(foreign_frame, "text/html");
    });
    server.Get("/report", [](const httplib::Request& request, httplib::Response& response) {
        std::cout << "Foreign page: " << request.get_param_value("result") << std::endl;
        response.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string foreign_origin = "http://127.0.0.1:" + std::to_string(port);

    auto backend = platform::gtk::create_backend(std::string(manifest().identity.identifier),
                                                 {.opener = std::make_unique<RecordingOpener>(),
                                                  .extra_navigable_origins = {foreign_origin}});
    if (!backend)
        fatal(std::string(run_failed) + backend.error());

    auto builder = assemble(*backend);
    Plugin probe{.name = "probe"};
    probe.commands.emplace(
        "foreign_url",
        [&](App&, const nlohmann::json&, const platform::BridgeCall&) -> Result<nlohmann::json> {
            return foreign_origin + "/foreign.html";
        });
    builder->plugin(std::move(probe));

    // The manifest, with the probe's one command granted besides.
    Manifest probe_manifest = manifest();
    std::vector<GrantedOperation> operations(probe_manifest.grant.operations.begin(),
                                             probe_manifest.grant.operations.end());
    operations.push_back({"probe", "foreign_url"});
    probe_manifest.grant.operations = operations;

    const auto context = build_context_on_thread(probe_manifest, probe_site(), host_resources());
    if (!context)
        fatal(context.error().message);
    const auto ran = builder->run(*context);
    server.stop();
    serving.join();
    if (!ran)
        fatal(std::string(run_failed) + ran.error().message);
}
