#include "Framework/Gui/WindowThread.h"

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "Framework/Gui/Widget.h"
#include "MessagePump.h"

namespace {

using Marl::Gui::RunOnWindowThread;

// This thread serves while the test lives.
class WindowThread : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Marl::Gui::ServeWindowCalls()); }
    void TearDown() override { Marl::Gui::StopServingWindowCalls(); }

    // Runs body on a second thread while this one pumps its messages, as the
    // user-interface thread does while the frame thread runs.
    void OnAnotherThread(const std::function<void()>& body) { GuiTest::RunWhileDraining(body, 1); }
};

}  // namespace

TEST_F(WindowThread, WorkAskedOnAnotherThreadRunsOnTheServingOneAndIsWaitedFor) {
    const DWORD serving = GetCurrentThreadId();
    DWORD ranOn = 0;
    bool finishedFirst = false;
    OnAnotherThread([&] {
        RunOnWindowThread([&] {
            Sleep(50);
            ranOn = GetCurrentThreadId();
        });
        finishedFirst = ranOn != 0;
    });
    EXPECT_EQ(ranOn, serving);
    EXPECT_TRUE(finishedFirst);
}

TEST_F(WindowThread, AWidgetMadeForAnotherThreadBelongsToTheServingOne) {
    std::unique_ptr<Marl::Gui::Widget> widget;
    OnAnotherThread([&] { RunOnWindowThread([&] { widget = std::make_unique<Marl::Gui::Widget>(); }); });
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->Handle(), nullptr);
    EXPECT_EQ(GetWindowThreadProcessId(widget->Handle(), nullptr), GetCurrentThreadId());
}

TEST_F(WindowThread, WhatTheWorkThrowsReachesTheAsker) {
    std::string caught;
    OnAnotherThread([&] {
        try {
            RunOnWindowThread([] { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    });
    EXPECT_EQ(caught, "refused");
}

TEST_F(WindowThread, TheServingThreadRunsItsOwnWorkAtOnceAndASecondServiceIsRefused) {
    DWORD ranOn = 0;
    RunOnWindowThread([&] { ranOn = GetCurrentThreadId(); });
    EXPECT_EQ(ranOn, GetCurrentThreadId());
    bool second = true;
    OnAnotherThread([&] { second = Marl::Gui::ServeWindowCalls(); });
    EXPECT_FALSE(second);
}

TEST(WindowThreadWithoutService, WorkRunsWhereItIsAsked) {
    DWORD ranOn = 0;
    DWORD asker = 0;
    std::thread other([&] {
        asker = GetCurrentThreadId();
        RunOnWindowThread([&] { ranOn = GetCurrentThreadId(); });
    });
    other.join();
    EXPECT_EQ(ranOn, asker);
}
