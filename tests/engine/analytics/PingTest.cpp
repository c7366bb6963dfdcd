// One ICMP echo to this machine. Where the system allows unprivileged ICMP sockets the
// request finishes with a round trip; where it forbids them it says why and never finishes.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/analytics/Ping.h"

namespace {

TEST(Ping, AnEchoToThisMachineFinishesOrSaysWhyItCannot) {
    engine::Ping ping("127.0.0.1");
    bool done = false;
    for (int i = 0; i < 200 && !done; ++i) {
        done = ping.IsDone();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (done) {
        EXPECT_GE(ping.Time(), 0) << ping.Problem();
    } else {
        EXPECT_NE(ping.Problem().find("not allowed here"), std::string::npos) << ping.Problem();
        EXPECT_EQ(ping.Time(), -1);
    }
}

TEST(Ping, AnAddressThatIsNotIpv4NeverFinishes) {
    for (const char* ip : {"", "localhost", "::1", "300.1.1.1"}) {
        engine::Ping ping(ip);
        EXPECT_FALSE(ping.IsDone()) << ip;
        EXPECT_NE(ping.Problem().find("not an IPv4 address"), std::string::npos) << ip;
    }
}

}  // namespace
