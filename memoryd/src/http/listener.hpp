#pragma once

#include <expected>
#include <string>

namespace memoryd {

struct Listener {
    int fd = -1;
    int port = 0;            // the bound one: the free port the system chose for 0
    std::string bound_host;  // `host` without IPv6 brackets
};

// A listening socket on `host`:`port` with `backlog` connections queued before they are
// accepted; the error says which address and why not.
std::expected<Listener, std::string> open_listener(const std::string& host, int port, int backlog);

// A connected socket to this machine's `port` over IPv4 loopback, or -1: the client side, for
// the tools that drive the service byte by byte (the benchmark, the request fuzzer).
int connect_to_loopback(int port);

// The address a client uses to reach a service bound to `host`: wildcard addresses become
// loopback, IPv6 addresses get their brackets.
std::string reachable_base_url(const std::string& host, int port);

}  // namespace memoryd
