/*
 * Raises real signals in the test process to check that app::StopRequest holds SIGINT and SIGTERM
 * only while it lives: a first signal just sets the request, and destruction puts the earlier
 * handlers back.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "app/stop_request.hpp"

namespace game::test {
namespace {

void (*handlerOf(int signal))(int) {
    struct sigaction now {};
    // A null new action changes nothing and only reads the current one.
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(StopRequest, ASignalAsksToStopInsteadOfEndingTheProcess) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const app::StopRequest stop;
        EXPECT_FALSE(stop.requested());
        std::raise(signal);
        EXPECT_TRUE(stop.requested());
        EXPECT_EQ(handlerOf(signal), SIG_DFL) << "a second signal ends the process";
    }
}

TEST(StopRequest, PutsBackWhatWasThereAndLeavesAnIgnoredSignalIgnored) {
    // Ignored before the StopRequest is made; the returned handler is restored at the end for
    // later tests.
    const auto previous = std::signal(SIGINT, SIG_IGN);
    const auto terminate = handlerOf(SIGTERM);
    {
        const app::StopRequest stop;
        std::raise(SIGINT);
        EXPECT_FALSE(stop.requested());
        EXPECT_NE(handlerOf(SIGTERM), terminate);
    }
    EXPECT_EQ(handlerOf(SIGINT), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), terminate);
    std::signal(SIGINT, previous);
}

}  // namespace
}  // namespace game::test
