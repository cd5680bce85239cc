#include "front_door.hpp"

#include <string>

#include "cors.hpp"
#include "host_rule.hpp"
#include "service/errors.hpp"

namespace memoryd {
namespace {

void add_cors_headers(const HttpRequest& req, HttpResponse& res) {
    res.set_header("Vary", "Origin");
    const std::string origin = req.header("origin");
    if (is_allowed_origin(origin)) {
        res.set_header("Access-Control-Allow-Origin", origin);
    }
}

void answer_options(const HttpRequest& req, HttpResponse& res) {
    const std::string method = req.header("access-control-request-method");
    if (!req.has_header("origin") || method.empty()) {
        res.status = 204;
        res.set_header("Allow", "GET, HEAD, OPTIONS");
        return;
    }
    const std::string_view allowed = methods_of(req.path);
    const PreflightVerdict verdict = judge_preflight(
        req.header("origin"), method, req.header("access-control-request-headers"), allowed);
    if (!verdict.allowed) {
        res.set_json(403, detail_body(verdict.reason));
        return;
    }
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", std::string(allowed));
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", "600");
    if (req.header("access-control-request-private-network") == "true") {
        res.set_header("Access-Control-Allow-Private-Network", "true");
    }
}

// The refusal that a request gets before any endpoint sees it, if it gets one.
bool refused_at_door(const ServiceContext& ctx, const HttpRequest& req, HttpResponse& res) {
    // Reading is offered, the recorder's two switches and forgetting; the answer comes
    // before any body is read.
    const std::string_view allowed = methods_of(req.path);
    if (req.method != "OPTIONS" && !method_listed(allowed, req.method)) {
        res = refusal(405);
        res.set_header("Allow", std::string(allowed) + ", OPTIONS");
        return true;
    }
    if (!is_own_host(req.header("host"), ctx.bound_host, ctx.port)) {
        res = refusal(421);
        return true;
    }
    // A page of any site may send a form's POST here without asking first, and a DELETE
    // whose preflight it ignores; only Tavren's pages and this machine's may switch the
    // recorder or forget. Programs send no origin at all.
    const bool changes_state = req.method == "POST" || req.method == "DELETE";
    if (changes_state && req.has_header("origin") && !is_allowed_origin(req.header("origin"))) {
        res = refusal(403);
        return true;
    }
    // No request needs a body, so none is ever read: one announced is refused.
    const std::string length = req.header("content-length");
    if (req.has_header("transfer-encoding") ||
        (!length.empty() && length.find_first_not_of('0') != std::string::npos)) {
        res = refusal(413);
        return true;
    }
    return false;
}

}  // namespace

std::optional<HttpResponse> answer_at_door(const ServiceContext& context,
                                           const HttpRequest& request) {
    HttpResponse res;
    if (!refused_at_door(context, request, res)) {
        if (request.method != "OPTIONS") {
            return std::nullopt;
        }
        answer_options(request, res);
    }
    // Error answers carry the CORS headers too, or the page could not read why it failed.
    add_cors_headers(request, res);
    return res;
}

HttpResponse answer_request(ServiceContext& context, const HttpRequest& request) {
    if (auto door = answer_at_door(context, request)) {
        return std::move(*door);
    }
    HttpResponse res = handle_request(context, request);
    add_cors_headers(request, res);
    return res;
}

}  // namespace memoryd
