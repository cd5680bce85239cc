// Any bytes as a request to the service: the parser and every endpoint behind the router, over
// the demo data, answer each with a status and never fail badly.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "demo/demo_data.hpp"
#include "http/front_door.hpp"
#include "http/http_message.hpp"
#include "http/http_parser.hpp"

namespace {

constexpr memoryd::Millis kNow = 1766000000000;

struct Service {
    std::unique_ptr<memoryd::Store> store = memoryd::Store::open(":memory:");
    std::unique_ptr<memoryd::SearchEngine> search;
    std::unique_ptr<memoryd::ServiceContext> context;
    Service() {
        store->add(memoryd::make_demo_dataset({.now = kNow}));
        search = std::make_unique<memoryd::SearchEngine>(*store);
        context = std::make_unique<memoryd::ServiceContext>(memoryd::ServiceContext{
            *store, *search, "http://127.0.0.1:8000", kNow, "127.0.0.1", 8000, {}, nullptr});
    }
};

Service& service() {
    static Service instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    service();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Pipelined requests, as one connection would bring them.
    for (int i = 0; i < 4 && !bytes.empty(); ++i) {
        const memoryd::ParsedRequest parsed = memoryd::parse_request(bytes);
        if (parsed.state == memoryd::ParsedRequest::State::failed) {
            memoryd::serialize_response(memoryd::refusal(parsed.status), false, false);
            return 0;
        }
        if (parsed.state == memoryd::ParsedRequest::State::incomplete) {
            return 0;
        }
        if (parsed.consumed == 0 || parsed.consumed > bytes.size()) {
            std::abort();
        }
        const memoryd::HttpResponse response =
            memoryd::answer_request(*service().context, parsed.request);
        if (response.status < 200 || response.status > 599) {
            std::abort();
        }
        memoryd::serialize_response(response, parsed.request.method == "HEAD", true);
        bytes.remove_prefix(parsed.consumed);
    }
    return 0;
}
