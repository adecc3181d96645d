/*
 * Exercises views through real Win32 windows, from creation and placement to input, stacking and
 * system messages. Mouse and menu command messages are only queued by the window procedure, and
 * the handlers run later, when DispatchEvents is called in place of the frame thread. Display
 * changes, menu requests and the end of the session are handled at once, without that queue.
 * SendMessageW returns after the window procedure has run, so a test can check the results right
 * after it. Views directly under the root have windows of their own, while a view inside another
 * view draws into that one's window.
 */
#include "Source/GameComponent/ViewObject.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Source/Common/MainThread.h"
#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/WindowThread.h"
#include "Framework/System/Desktop.h"
#include "Source/Common/ApplicationInfo.h"
#include "Source/GameComponent/MenuRequest.h"
#include "Source/GameComponent/ZOrderQueue.h"
#include "support/WindowOrder.h"

using namespace Vorn::GameComponent;
using TestSupport::InFrontOf;

namespace {

// A view that is opaque inside an optional rectangle and logs what reaches it.
class LoggingView : public ViewObject {
public:
    // Keeps a reference to the log, which must outlive the view. The view shows itself at once so
    // that it can take part in hit tests.
    LoggingView(GameObject* parent, std::wstring name, std::vector<std::wstring>& log)
        : ViewObject(parent), name_(std::move(name)), log_(log) {
        Show();
    }
    // The answer is the same for every point: the flag makes the whole view opaque or transparent.
    bool IsTransparentAt(Marl::Graphics::Point p) override { return !opaque; }

    void OnCursorEnter(ViewObject* sender, const ViewEvent& e) override { Log(L"cursor", e); }
    void OnMenuCommand(ViewObject* sender, const ViewEvent& e) override { Log(L"menu", e); }
    void OnInitMenuPopup(ViewObject* sender, const ViewEvent& e) override { Log(L"popup", e); }
    void OnLeftDown(ViewObject* sender, const ViewEvent& e) override { Log(L"ldown", e); }
    void OnRightDown(ViewObject* sender, const ViewEvent& e) override { Log(L"rdown", e); }
    void OnLeftUp(ViewObject* sender, const ViewEvent& e) override { Log(L"lup", e); }
    void OnRightUp(ViewObject* sender, const ViewEvent& e) override { Log(L"rup", e); }
    using ViewObject::OnCursorEnter;
    using ViewObject::OnInitMenuPopup;

    // Read while events are dispatched, so its value at that moment counts, not the one when the
    // message arrived.
    bool opaque = true;

private:
    // Entries look like "front ldown 5,5", with the point relative to the view that received the
    // event.
    void Log(const wchar_t* what, const ViewEvent& e) {
        log_.push_back(name_ + L" " + what + L" " + std::to_wstring(e.x) + L"," + std::to_wstring(e.y));
    }
    std::wstring name_;
    std::vector<std::wstring>& log_;
};

// Packs x into the low word and y into the high word, as mouse messages carry them.
LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// Uses OwnWidget because GetWidget is null while a view draws into another view's window.
HWND WindowOf(ViewObject& view) { return view.OwnWidget()->Handle(); }

bool IsTopmostWindow(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

class ViewObjectTest : public ::testing::Test {
protected:
    // The fixture is destroyed after the test body, so the root and the log outlive views that are
    // local to a test.
    GameObject root;
    std::vector<std::wstring> log;
};

}  // namespace

TEST_F(ViewObjectTest, AViewHasItsOwnQuietWindow) {
    LoggingView view(&root, L"a", log);
    HWND window = WindowOf(view);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(view.GetWidget(), view.OwnWidget());
    EXPECT_EQ(view.GetWindowDevice(), view.OwnWidget());
    wchar_t title[64];
    GetWindowTextW(window, title, 64);
    EXPECT_EQ(std::wstring(title), Vorn::Common::ObjectWindowTitle());
    // This answer keeps a mouse click from activating the window, so the program the user works in
    // stays active.
    EXPECT_EQ(SendMessageW(window, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
    EXPECT_EQ(view.OwnWidget()->GetWindow()->ZOrderFlags(), SWP_NOACTIVATE);
    // The first draw shows the window and leaves the active window alone.
    HWND active = GetActiveWindow();
    view.SetRect(0, 0, 10, 10);
    view.Render();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetActiveWindow(), active);
}

// A script's CreateBalloon makes a view on the frame thread, which pumps no
// messages: its window is made on the serving (user-interface) thread and
// hears its input there.
TEST_F(ViewObjectTest, AViewMadeOnAnotherThreadHasItsWindowOnTheServingThread) {
    // Must come before the thread starts, because this thread has to be ready to make the window
    // when the constructor asks for it.
    ASSERT_TRUE(Marl::Gui::ServeWindowCalls());
    LoggingView* view = nullptr;
    std::atomic<bool> made{false};
    std::thread frame([&] {
        view = new LoggingView(&root, L"late", log);
        // Set only after the constructor has returned. The atomic store also makes the plain
        // pointer written before it visible to the waiting thread.
        made = true;
    });
    MSG msg;
    // Joining right away would hang: the constructor waits for its window, and this thread makes
    // that window only while it handles messages.
    while (!made) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(1);
    }
    frame.join();
    Marl::Gui::StopServingWindowCalls();
    HWND window = WindowOf(*view);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), GetCurrentThreadId());
    // Posted and not sent, so the message passes through the queue of the thread that owns the
    // window. PeekMessageW sees only the calling thread's windows, so a queued event shows that
    // input arrives here.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(3, 4));
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    EXPECT_EQ(view->QueuedEventCount(), 1u);
    // Deleted on this thread because Windows lets only the thread that created a window destroy
    // it.
    delete view;
}

TEST_F(ViewObjectTest, ButtonsReachTheViewUnderThePointWithALocalPoint) {
    LoggingView back(&root, L"back", log);
    back.SetRect(0, 0, 100, 100);
    auto* front = new LoggingView(&back, L"front", log);
    // The point 15,25 lies inside this rectangle and becomes 15 - 10, 25 - 20 = 5,5 for the front
    // view. The point 70,80 lies outside it and goes to the back view unchanged.
    front->SetRect(10, 20, 30, 30);
    EXPECT_EQ(front->GetWidget(), nullptr);  // draws into back's window

    HWND window = WindowOf(back);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(15, 25));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(15, 25));
    front->opaque = false;  // a transparent pixel: the receiving view itself
    SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, Point(15, 25));
    SendMessageW(window, WM_RBUTTONUP, 0, Point(70, 80));
    SendMessageW(window, WM_MBUTTONDOWN, MK_MBUTTON, Point(1, 1));  // queued, then dropped
    // Set back before the dispatch, so the right press still reaches the front view although the
    // view was transparent when the message came in.
    front->opaque = true;
    EXPECT_EQ(back.QueuedEventCount(), 5u);
    back.DispatchEvents();
    // The transparency is looked at when the frame thread dispatches.
    EXPECT_EQ(log, (std::vector<std::wstring>{L"front ldown 5,5", L"front lup 5,5", L"front rdown 5,5",
                                               L"back rup 70,80"}));
    EXPECT_EQ(back.QueuedEventCount(), 0u);
}

TEST_F(ViewObjectTest, ADoubleClickIsAnotherPressAndMenuCommandsReachTheWholeWindow) {
    LoggingView back(&root, L"back", log);
    back.SetRect(0, 0, 100, 100);
    auto* front = new LoggingView(&back, L"front", log);
    front->SetRect(50, 50, 10, 10);
    HWND window = WindowOf(back);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 2));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(1, 2));
    // Windows sends this message in place of the second button press, so without its own handling
    // the view would miss every other fast click.
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(1, 2));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(1, 2));
    // A command has no position and is not hit-tested: the parent hears it first, then its child,
    // both with the point 0,0.
    SendMessageW(window, WM_COMMAND, 0xA000, 0);
    back.DispatchEvents();
    EXPECT_EQ(log, (std::vector<std::wstring>{L"back ldown 1,2", L"back lup 1,2", L"back ldown 1,2", L"back lup 1,2",
                                               L"back menu 0,0", L"front menu 0,0"}));
}

TEST_F(ViewObjectTest, EventsQueuedDuringADispatchWaitForTheNextFrame) {
    class Requeueing : public LoggingView {
    public:
        using LoggingView::LoggingView;
        void OnLeftDown(ViewObject* sender, const ViewEvent& e) override {
            LoggingView::OnLeftDown(sender, e);
            // Sent from inside the handler, so the new event is queued while the dispatch is still
            // running. As each press causes another, a dispatch that ran until the queue was empty
            // would never end.
            SendMessageW(OwnWidget()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        }
    };
    Requeueing view(&root, L"v", log);
    view.SetRect(0, 0, 10, 10);
    SendMessageW(WindowOf(view), WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    view.DispatchEvents();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(view.QueuedEventCount(), 1u);
}

TEST_F(ViewObjectTest, DockingHidesTheOwnWindowAndUndockingBringsItBackTopmost) {
    LoggingView host(&root, L"host", log);
    LoggingView guest(&root, L"guest", log);
    guest.SetTopmost();
    EXPECT_TRUE(IsTopmostWindow(WindowOf(guest)));
    // Being topmost also shows in the view's z, which is raised to 1e8.
    EXPECT_DOUBLE_EQ(guest.GetZ(), 1e8);

    guest.InsertIntoParent(&host);
    EXPECT_EQ(guest.GetWidget(), nullptr);
    EXPECT_FALSE(IsWindowVisible(WindowOf(guest)));
    guest.InsertIntoParent(&root);
    EXPECT_EQ(guest.GetWidget(), guest.OwnWidget());
    // The view was made topmost before it was docked, and its window has to carry that state again
    // without another call to SetTopmost.
    EXPECT_TRUE(IsTopmostWindow(WindowOf(guest)));
    guest.SetNotTopmost();
    EXPECT_FALSE(IsTopmostWindow(WindowOf(guest)));
    DrainZOrderQueue();
}

// A view moved under another parent stands where it stood on the screen
// until it is placed again, and when it has its own window again, that
// window is where the view is, also when nothing moved it on the way back.
TEST_F(ViewObjectTest, AViewMovedToAnotherParentKeepsItsPlaceOnTheScreen) {
    // View coordinates count from the corner of the virtual screen, which is not 0,0 when a
    // monitor stands left of or above the primary one. Window geometry therefore has this origin
    // added.
    Marl::Graphics::Point o = Marl::System::VirtualScreenOrigin();
    struct Case {
        const char* name;
        double hostX, hostY;
    };
    // With the host at 100,70 the guest's local position becomes 30,20, and 50,50 after the new
    // placement. With the host at the origin, local and absolute numbers are equal, so going back
    // to the root changes no coordinate, yet the window must still move from 130,90 to 150,120.
    for (const Case& test : {Case{"host elsewhere", 100, 70}, Case{"host at the origin", 0, 0}}) {
        LoggingView host(&root, L"host", log);
        LoggingView guest(&root, L"guest", log);
        host.SetRect(test.hostX, test.hostY, 200, 200);
        guest.SetRect(130, 90, 20, 10);

        guest.InsertIntoParent(&host);
        Marl::Graphics::Vector2 at = GameObject::AbsolutePosition(&guest);
        EXPECT_DOUBLE_EQ(at.x, 130) << test.name;
        EXPECT_DOUBLE_EQ(at.y, 90) << test.name;
        // Placed anew while it draws into the host's window.
        guest.SetRect(150 - test.hostX, 120 - test.hostY, 20, 10);

        guest.InsertIntoParent(&root);
        EXPECT_DOUBLE_EQ(guest.GetX(), 150) << test.name;
        EXPECT_DOUBLE_EQ(guest.GetY(), 120) << test.name;
        Marl::Graphics::Rect g = guest.OwnWidget()->Geometry();
        EXPECT_EQ(g.left, 150 + o.x) << test.name;
        EXPECT_EQ(g.top, 120 + o.y) << test.name;
        EXPECT_EQ(g.right, 170 + o.x) << test.name;
        EXPECT_EQ(g.bottom, 130 + o.y) << test.name;
        DrainZOrderQueue();
    }
}

TEST_F(ViewObjectTest, AReinsertedViewGoesBelowTheWindowsOfSiblingsInFront) {
    LoggingView low(&root, L"low", log);
    LoggingView mid(&root, L"mid", log);
    LoggingView high(&root, L"high", log);
    low.SetZ(1);
    mid.SetZ(2);
    high.SetZ(3);
    DrainZOrderQueue();
    for (ViewObject* v : {&low, &mid, &high}) {
        v->SetRect(0, 0, 10, 10);
        v->Render();  // shows the windows
    }
    // Puts the window with the lowest z in front on purpose, so that only the insertion below can
    // move it back behind the other two.
    BringWindowToTop(WindowOf(low));
    low.InsertIntoParent(&root);
    EXPECT_TRUE(InFrontOf(WindowOf(high), WindowOf(mid)));
    EXPECT_TRUE(InFrontOf(WindowOf(mid), WindowOf(low)));
}

TEST_F(ViewObjectTest, PlacementAndLooks) {
    LoggingView view(&root, L"v", log);
    // Position and size are cut to whole pixels separately: the right edge is 12 + 40 = 52,
    // whereas cutting the sum 53.4 would give 53.
    view.SetRect(12.9, 7.2, 40.5, 30.9);
    Marl::Graphics::Rect g = view.OwnWidget()->Geometry();
    Marl::Graphics::Point o = Marl::System::VirtualScreenOrigin();
    EXPECT_EQ(g.left, 12 + o.x);
    EXPECT_EQ(g.top, 7 + o.y);
    EXPECT_EQ(g.right, 52 + o.x);
    EXPECT_EQ(g.bottom, 37 + o.y);

    view.SetAlpha(1.5);
    EXPECT_DOUBLE_EQ(view.GetAlpha(), 1.0);
    view.SetAlpha(-0.2);
    EXPECT_DOUBLE_EQ(view.GetAlpha(), 0.0);
    view.Render();
    EXPECT_TRUE(view.IsPainted());
    // A negative scale is held at 0. The view was painted just before, so the need to paint comes
    // from this change.
    view.SetScale(-3);
    EXPECT_DOUBLE_EQ(view.GetScale(), 0.0);
    EXPECT_TRUE(view.NeedsPaint());
}

TEST_F(ViewObjectTest, PrivateMessagesAndTheDisplayChange) {
    LoggingView view(&root, L"v", log);
    HWND window = WindowOf(view);
    // The flag is shared by the whole program, so it is cleared first to show that the message
    // sets it, and again afterwards to leave nothing behind.
    Vorn::Common::DisplayChanged = false;
    SendMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600));
    EXPECT_TRUE(Vorn::Common::DisplayChanged.load());
    Vorn::Common::DisplayChanged = false;

    // Starts from a different cursor, so that the arrow can only come from the message.
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    SendMessageW(window, WM_APP + 5, 0, 0);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));

    class MenuView : public LoggingView {
    public:
        using LoggingView::LoggingView;
        // Keeps what arrived and counts the calls, so that a message leading nowhere can be told
        // from one that was delivered.
        void OnMenuRequest(ViewObject* receiver, const ViewEvent& record, const MenuRequest& request) override {
            name = request.menuName;
            kind = record.kind;
            screen = {record.x, record.y};
            ++calls;
        }
        std::wstring name;
        int kind = -1;
        int calls = 0;
        POINT screen{};
    };
    MenuView target(&root, L"t", log);
    // An id nobody handed out, and a pointer posted from outside, lead nowhere.
    SendMessageW(window, WM_APP + 4, 12345, 0);
    // The message's wParam is looked up as an id and not followed as a pointer, so the address of
    // a real request has no effect either.
    auto* forged = new MenuRequest{&target, L"Forged"};
    SendMessageW(window, WM_APP + 4, reinterpret_cast<WPARAM>(forged), 0);
    delete forged;
    EXPECT_EQ(target.calls, 0);

    // The request names the target view, while the message goes to another view's window. The
    // point is relative to that window and arrives in screen coordinates; the negative x checks
    // that its sign survives.
    unsigned id = AddMenuRequest(MenuRequest{&target, L"MainMenu", {-5, 7}});
    SendMessageW(window, WM_APP + 4, id, 0);
    EXPECT_EQ(target.name, L"MainMenu");
    EXPECT_EQ(target.calls, 1);
    POINT expected{-5, 7};
    ClientToScreen(window, &expected);
    EXPECT_EQ(target.screen.x, expected.x);
    EXPECT_EQ(target.screen.y, expected.y);
    // An id is good for one message only.
    SendMessageW(window, WM_APP + 4, id, 0);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.kind, ViewEvent::MenuRequestRecord);
}

// Every window of the program hears the end of the session; the work is
// done once, only when the session really ends, even when the handler
// serves messages (another view's WM_ENDSESSION) while it runs.
TEST_F(ViewObjectTest, TheSessionEndRunsOnceForAllViews) {
    LoggingView first(&root, L"first", log);
    LoggingView second(&root, L"second", log);
    int calls = 0;
    // The handler sends the same message to another view while it is still running. The end must
    // therefore be marked as handled before the handler is called, or the calls would nest without
    // end.
    SetSessionEndHandler([&] {
        ++calls;
        SendMessageW(WindowOf(second), WM_ENDSESSION, TRUE, 0);
    });
    SendMessageW(WindowOf(first), WM_QUERYENDSESSION, 0, 0);
    // FALSE means that the session goes on after all, so neither this nor the query before it may
    // run the handler.
    SendMessageW(WindowOf(first), WM_ENDSESSION, FALSE, 0);
    SendMessageW(WindowOf(second), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(calls, 0);
    SendMessageW(WindowOf(first), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(calls, 1);
    SendMessageW(WindowOf(second), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(calls, 1);
    // Nothing of it reaches the frame thread's queue.
    EXPECT_EQ(first.QueuedEventCount(), 0u);
    // The handler refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    SetSessionEndHandler(nullptr);
    SendMessageW(WindowOf(first), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(calls, 1);
}

// The back buffer is wider than the window: hiding clears the window's whole
// picture in it, every row, not the first rows of the buffer.
TEST_F(ViewObjectTest, HidingClearsTheWholePictureOfTheWindow) {
    LoggingView view(&root, L"v", log);
    view.SetRect(0, 0, 128, 128);
    Marl::Graphics::BufferedImage* buffer = view.OwnWidget()->BackBuffer();
    ASSERT_NE(buffer, nullptr);
    // The test proves something only if a buffer row is longer than a window row. In a buffer 256
    // wide, for instance, clearing 128 * 128 pixels in sequence would end after 64 rows and leave
    // the picture at y 100.
    ASSERT_GT(buffer->Width(), 128);
    // Fills the whole buffer with a colour other than 0, so that a zero pixel must come from
    // hiding the view.
    Marl::Graphics::FillRect(buffer, buffer->GetBounds(), 0xFF204060u);
    view.Hide();
    for (int y : {0, 31, 32, 100, 127}) {
        for (int x : {0, 64, 127}) {
            EXPECT_EQ(Marl::Graphics::ReadPixel(buffer, {x, y}), 0u) << x << "," << y;
        }
    }
}
