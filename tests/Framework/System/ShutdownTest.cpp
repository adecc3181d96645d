// windows.h first: the header takes back its ExitWindows macro.
#include <windows.h>

#include "Framework/System/Shutdown.h"

#include <gtest/gtest.h>

#include "support/FakeSystemActions.h"

using namespace Marl::System;

namespace {

// Depends on the other cases putting the shared flags back, which each does before its checks.
TEST(Shutdown, NothingIsWantedAtFirst) { EXPECT_EQ(ExitWindowsFlags.load(), NoExitWindowsAction); }

TEST(Shutdown, PrivilegeFailsForUnknownNamesAndProcessesWithoutAToken) {
    // The process is valid here and only the name is wrong; the next line has a known name but no
    // process.
    EXPECT_FALSE(EnablePrivilege(GetCurrentProcess(), true, L"SeNoSuchPrivilege"));
    EXPECT_FALSE(EnablePrivilege(nullptr, true, L"SeShutdownPrivilege"));
}

TEST(Shutdown, ExitWindowsAsksWithTheWantedFlagsThroughTheSeam) {
    TestSupport::FakeSystemActions actions;
    ExitWindowsFlags = 2;
    // Whether this account may hold the privilege depends on the machine, so the answer picks
    // which expectations apply.
    bool privileged = EnablePrivilege(GetCurrentProcess(), true, L"SeShutdownPrivilege");
    bool result = ExitWindows();
    ExitWindowsFlags = NoExitWindowsAction;
    if (!privileged) {
        // Without the privilege Windows is never asked.
        EXPECT_FALSE(result);
        EXPECT_TRUE(actions.calls.empty());
        return;
    }
    EXPECT_TRUE(result);
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls[0].kind, "exit");
    EXPECT_EQ(actions.calls[0].a, 2u);
    EXPECT_EQ(actions.calls[0].b, 0);

    actions.exitResult = false;
    EXPECT_FALSE(ExitWindows());
}

TEST(Shutdown, WithoutThePrivilegeWindowsIsNeverAsked) {
    TestSupport::FakeSystemActions actions;
    ExitWindowsFlags = 1;
    // A null process has no token to enable the privilege in, so the call ends before the seam and
    // the fake stays empty.
    EXPECT_FALSE(ExitWindows(nullptr));
    ExitWindowsFlags = NoExitWindowsAction;
    EXPECT_TRUE(actions.calls.empty());
}

}  // namespace
