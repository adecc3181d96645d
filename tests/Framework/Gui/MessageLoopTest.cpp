/*
 * Runs the real message loop on the test's own thread, with the messages it needs queued
 * beforehand so that it ends by itself. The cases cover its two ways out, a quit message and the
 * cleared MessageLoopActive flag, and the locale it sets. The flag and the locale are
 * process-wide, so the fixture restores them after each case.
 */
#include "Framework/Gui/MessageLoop.h"

#include <windows.h>

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "Framework/Gui/Widget.h"
#include "MessagePump.h"

namespace {

// Each case leaves the loop flag set and the "C" locale, as it found them.
class MessageLoopTest : public testing::Test {
protected:
    void TearDown() override {
        Marl::Gui::MessageLoopActive = true;
        GuiTest::DrainMessages();
        std::setlocale(LC_ALL, "C");
    }
};

class CountingUser : public Marl::Gui::OnAppListener {
public:
    void OnApp(Marl::Gui::Widget*, unsigned, unsigned, int) override { ++count; }
    int count = 0;
};

TEST_F(MessageLoopTest, EndsOnQuitWithItsExitCode) {
    PostQuitMessage(17);
    EXPECT_EQ(Marl::Gui::RunMessageLoop(), 17);
}

TEST_F(MessageLoopTest, ClearedFlagStopsBeforeDispatchingTheFetchedMessage) {
    Marl::Gui::Widget widget;
    CountingUser listener;
    widget.AddAppListener(&listener);
    PostMessageW(widget.Handle(), WM_APP + 9, 1, 0);
    PostMessageW(widget.Handle(), WM_APP + 9, 42, 0);
    PostMessageW(widget.Handle(), WM_APP + 9, 3, 0);
    // The first message clears the flag from inside the loop.
    class Stopper : public Marl::Gui::OnAppListener {
    public:
        void OnApp(Marl::Gui::Widget*, unsigned, unsigned, int) override { Marl::Gui::MessageLoopActive = false; }
    } stopper;
    widget.AddAppListener(&stopper);
    // The first message reaches both listeners, so the count is 1 and the flag is cleared. The
    // loop has already fetched the second by the time it stops, and answers that one's wParam, 42,
    // without dispatching it.
    EXPECT_EQ(Marl::Gui::RunMessageLoop(), 42);
    EXPECT_EQ(listener.count, 1);
}

TEST_F(MessageLoopTest, RunsInTheUsersLocale) {
    std::setlocale(LC_ALL, "C");
    PostQuitMessage(0);
    Marl::Gui::RunMessageLoop();
    std::string locale = std::setlocale(LC_ALL, nullptr);
    EXPECT_NE(locale, "C");
    EXPECT_EQ(locale, std::string(std::setlocale(LC_ALL, "")));
}

TEST_F(MessageLoopTest, ClosingAnUnheardWidgetEndsTheLoop) {
    Marl::Gui::Widget widget;
    HWND h = widget.Handle();
    PostMessageW(h, WM_CLOSE, 0, 0);
    // With no listener, closing destroys the window and posts a quit with code 0.
    EXPECT_EQ(Marl::Gui::RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(widget.Handle(), nullptr);
}

}  // namespace
