#include "Framework/Gui/MessageLoop.h"

#include <windows.h>

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "Framework/Gui/Widget.h"
#include "MessagePump.h"
#include "support/CapturedEscapes.h"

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

// The user's locale for text and characters; numbers keep the "C" locale's
// ".", whatever the user's decimal mark.
TEST_F(MessageLoopTest, RunsInTheUsersLocaleButForNumbers) {
    std::setlocale(LC_ALL, "C");
    PostQuitMessage(0);
    Marl::Gui::RunMessageLoop();
    std::string characters = std::setlocale(LC_CTYPE, nullptr);
    std::string collation = std::setlocale(LC_COLLATE, nullptr);
    std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
    std::string user = std::setlocale(LC_ALL, "");
    EXPECT_NE(characters, "C");
    EXPECT_EQ(characters, user);
    EXPECT_EQ(collation, user);
    EXPECT_EQ(numbers, "C");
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

// The system's frames between the loop and a window or timer procedure pass
// no exception on: the procedure's own entry hands it to the handler, and
// the loop goes on.
TEST_F(MessageLoopTest, AListenersExceptionGoesToTheHandlerAndTheWindowLivesOn) {
    TestSupport::CapturedEscapes escapes;
    Marl::Gui::Widget widget;
    class Throwing : public Marl::Gui::OnAppListener {
    public:
        void OnApp(Marl::Gui::Widget*, unsigned, unsigned, int) override { throw std::length_error("listener"); }
    } thrower;
    widget.AddAppListener(&thrower);
    SendMessageW(widget.Handle(), WM_APP + 9, 0, 0);
    PostMessageW(widget.Handle(), WM_APP + 9, 0, 0);
    PostQuitMessage(5);
    EXPECT_EQ(Marl::Gui::RunMessageLoop(), 5);
    EXPECT_EQ(escapes.Seen(), (std::vector<std::string>{"listener", "listener"}));
    EXPECT_TRUE(IsWindow(widget.Handle()));
}

int timerRuns = 0;
void ThrowOnce() {
    if (timerRuns++ == 0) throw std::runtime_error("timer");
}

TEST_F(MessageLoopTest, ATimerProceduresExceptionGoesToTheHandlerAndTheTimerRunsOn) {
    TestSupport::CapturedEscapes escapes;
    ASSERT_TRUE(Marl::Gui::StartThreadTimer(1, &ThrowOnce));
    DWORD start = GetTickCount();
    while (timerRuns < 2 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        GuiTest::DrainMessages();
    }
    EXPECT_GE(timerRuns, 2);
    EXPECT_EQ(escapes.Seen(), (std::vector<std::string>{"timer"}));
}

}  // namespace
