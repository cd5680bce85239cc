/*
 * Checks which Host values is_own_host accepts as naming this service, given the address it is
 * bound to and its port. One parameterised test runs over a table of accepted and refused forms.
 */
#include "http/host_rule.hpp"

#include <gtest/gtest.h>

namespace memoryd {
namespace {

// `host` is the value under test, `bound` the listening address and `own` the expected answer.
struct HostCase {
    const char* host;
    const char* bound;
    bool own;
};

class HostCheck : public testing::TestWithParam<HostCase> {};

TEST_P(HostCheck, NamesOnlyThisService) {
    // The port is 8000 in all cases. A host without a port is accepted, but ":80", an empty port
    // and "08000" are not.
    EXPECT_EQ(is_own_host(GetParam().host, GetParam().bound, 8000), GetParam().own)
        << GetParam().host << " bound to " << GetParam().bound;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, HostCheck,
    testing::Values(
        HostCase{"127.0.0.1:8000", "127.0.0.1", true},
        HostCase{"LOCALHOST:8000", "127.0.0.1", true},
        HostCase{"127.255.0.1:8000", "127.0.0.1", true}, HostCase{"[::1]:8000", "::1", true},
        HostCase{"127.0.0.1", "127.0.0.1", true}, HostCase{"[::1]", "::1", true},
        HostCase{"192.168.1.5:8000", "192.168.1.5", true},
        // Refused: other names, ports and malformed forms.
        HostCase{"192.168.1.5:8000", "127.0.0.1", false},
        HostCase{"0.0.0.0:8000", "0.0.0.0", false},
        HostCase{"rebind.attacker.example:8000", "127.0.0.1", false},
        HostCase{"localhost.attacker.example:8000", "127.0.0.1", false},
        HostCase{"127.0.0.1.attacker.example:8000", "127.0.0.1", false},
        HostCase{"127.0.0.1:80", "127.0.0.1", false}, HostCase{"127.0.0.1:", "127.0.0.1", false},
        HostCase{"127.0.0.1:08000", "127.0.0.1", false},
        HostCase{"128.0.0.1:8000", "127.0.0.1", false},
        HostCase{"127.0.0.256:8000", "127.0.0.1", false}, HostCase{"[::1:8000", "::1", false},
        HostCase{"", "127.0.0.1", false}, HostCase{":8000", "127.0.0.1", false}));

}  // namespace
}  // namespace memoryd
