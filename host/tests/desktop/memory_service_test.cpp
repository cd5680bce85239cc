// The helper that gives desktop tests a memory service on the pages' address.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "memory_service.hpp"

namespace tavren::desktop {
namespace {

// A loopback port nothing listens on (as the pages' port is on a fresh machine).
int free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(MemoryService, StartsItsOwnWhereNoneAnswersAndStopsIt) {
    IsolatedHome home;
    const int port = free_port();
    ASSERT_FALSE(service_answers(port));
    {
        PagesMemoryService service(home.root(), port);
        EXPECT_TRUE(service.started_own());
        EXPECT_TRUE(service_answers(port));
    }
    EXPECT_FALSE(service_answers(port));
}

TEST(MemoryService, UsesTheOneAlreadyThere) {
    IsolatedHome home;
    const int port = free_port();
    PagesMemoryService first(home.root(), port);
    {
        PagesMemoryService second(home.root(), port);
        EXPECT_FALSE(second.started_own());
    }
    EXPECT_TRUE(service_answers(port));
}

TEST(MemoryService, AnswersOnThePagesAddress) {
    IsolatedHome home;
    PagesMemoryService service(home.root());
    EXPECT_TRUE(service_answers(kPagesServicePort));
}

}  // namespace
}  // namespace tavren::desktop
