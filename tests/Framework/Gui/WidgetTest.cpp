#include "Framework/Gui/Widget.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/WindowMessages.h"
#include "MessagePump.h"
#include "support/WindowOrder.h"

namespace {

using Marl::Gui::Widget;
using TestSupport::InFrontOf;

// Hears every event the system listens to and writes "name" into a log
// shared by several listeners, so that their order shows.
class Ear : public Marl::Gui::OnAppListener,
            public Marl::Gui::OnQueryEndSessionListener,
            public Marl::Gui::OnEndSessionListener,
            public Marl::Gui::OnCursorEnterListener,
            public Marl::Gui::OnResolutionChangeListener,
            public Marl::Gui::OnMenuItemListener,
            public Marl::Gui::OnAcceleratorListener,
            public Marl::Gui::OnMouseMoveListener,
            public Marl::Gui::OnMouseDownListener,
            public Marl::Gui::OnMouseUpListener,
            public Marl::Gui::OnMouseDoubleClickListener,
            public Marl::Gui::OnCaptureChangedListener,
            public Marl::Gui::OnInitMenuPopupListener,
            public Marl::Gui::OnWomDoneListener {
public:
    // The log is held by reference and must outlive the listener. The name tells apart listeners
    // that share one log.
    Ear(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    // Registers for each of the fourteen interfaces above. An interface added to the class needs a
    // line here too, or its events never reach the log.
    void ListenTo(Widget& w) {
        w.AddAppListener(this);
        w.AddQueryEndSessionListener(this);
        w.AddEndSessionListener(this);
        w.AddCursorEnterListener(this);
        w.AddResolutionChangeListener(this);
        w.AddMenuItemListener(this);
        w.AddAcceleratorListener(this);
        w.AddMouseMoveListener(this);
        w.AddMouseDownListener(this);
        w.AddMouseUpListener(this);
        w.AddMouseDoubleClickListener(this);
        w.AddCaptureChangedListener(this);
        w.AddInitMenuPopupListener(this);
        w.AddWomDoneListener(this);
    }

    void OnApp(Widget* s, unsigned m, unsigned w, int l) override { Note("App", s, m, w, l); }
    void OnQueryEndSession(Widget* s, unsigned m, unsigned w, int l) override { Note("QueryEndSession", s, m, w, l); }
    void OnEndSession(Widget* s, unsigned m, unsigned w, int l) override { Note("EndSession", s, m, w, l); }
    void OnCursorEnter(Widget* s, unsigned m, unsigned w, int l) override { Note("CursorEnter", s, m, w, l); }
    void OnResolutionChange(Widget* s, unsigned m, unsigned w, int l) override { Note("ResolutionChange", s, m, w, l); }
    void OnMenuItem(Widget* s, unsigned m, unsigned w, int l) override { Note("MenuItem", s, m, w, l); }
    void OnAccelerator(Widget* s, unsigned m, unsigned w, int l) override { Note("Accelerator", s, m, w, l); }
    void OnMouseMove(Widget* s, unsigned m, unsigned w, int l) override { Note("MouseMove", s, m, w, l); }
    void OnMouseDown(Widget* s, unsigned m, unsigned w, int l) override { Note("MouseDown", s, m, w, l); }
    void OnMouseUp(Widget* s, unsigned m, unsigned w, int l) override { Note("MouseUp", s, m, w, l); }
    void OnMouseDoubleClick(Widget* s, unsigned m, unsigned w, int l) override { Note("MouseDoubleClick", s, m, w, l); }
    void OnCaptureChanged(Widget* s, unsigned m, unsigned w, int l) override { Note("CaptureChanged", s, m, w, l); }
    void OnInitMenuPopup(Widget* s, unsigned m, unsigned w, int l) override { Note("InitMenuPopup", s, m, w, l); }
    void OnWomDone(Widget* s, unsigned m, unsigned w, int l) override { Note("WomDone", s, m, w, l); }

    // Arguments of the latest event alone; a further event overwrites them, so a test reads them
    // straight after sending.
    Widget* lastSender = nullptr;
    unsigned lastMessage = 0;
    unsigned lastWParam = 0;
    int lastLParam = 0;

private:
    void Note(const char* event, Widget* s, unsigned m, unsigned w, int l) {
        log_.push_back(name_ + ":" + event);
        lastSender = s;
        lastMessage = m;
        lastWParam = w;
        lastLParam = l;
    }
    std::vector<std::string>& log_;
    std::string name_;
};

// One row of the table: the message to send, the event expected from it and the value the window
// procedure must return.
struct EventCase {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* event;  // null: no listener hears it
    LRESULT result;
};

TEST(Widget, EachMessageReachesTheListenersOfItsEvent) {
    // WM_COMMAND is told apart by its parameters: 301 with a zero high word is a menu item,
    // MAKEWPARAM(302, 1) is an accelerator, and a nonzero lParam, as controls send, reaches
    // nobody. WM_QUERYENDSESSION must answer 1 even when a listener hears it, since 0 would refuse
    // the end of the session.
    const EventCase cases[] = {
        {Marl::Gui::WM_APP_TRAY_ICON, 100, WM_RBUTTONDOWN, "App", 0},
        {Marl::Gui::WM_APP_POPUP_MENU, 1, 2, "App", 0},
        {WM_QUERYENDSESSION, 0, 0, "QueryEndSession", 1},
        {WM_ENDSESSION, 0, 0, "EndSession", 0},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "CursorEnter", 0},
        {WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768), "ResolutionChange", 0},
        {WM_COMMAND, 301, 0, "MenuItem", 0},
        {WM_COMMAND, MAKEWPARAM(302, 1), 0, "Accelerator", 0},
        {WM_COMMAND, 303, 0x1234, nullptr, 0},
        {WM_MOUSEMOVE, 0, MAKELPARAM(3, 4), "MouseMove", 0},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6), "MouseDown", 0},
        {WM_RBUTTONDOWN, 0, 0, "MouseDown", 0},
        {WM_MBUTTONDOWN, 0, 0, "MouseDown", 0},
        {WM_XBUTTONDOWN, MAKEWPARAM(0, 2), 0, "MouseDown", 0},
        {WM_LBUTTONUP, 0, 0, "MouseUp", 0},
        {WM_RBUTTONUP, 0, 0, "MouseUp", 0},
        {WM_MBUTTONUP, 0, 0, "MouseUp", 0},
        {WM_XBUTTONUP, MAKEWPARAM(0, 1), 0, "MouseUp", 0},
        {WM_LBUTTONDBLCLK, 0, 0, "MouseDoubleClick", 0},
        {WM_RBUTTONDBLCLK, 0, 0, "MouseDoubleClick", 0},
        {WM_MBUTTONDBLCLK, 0, 0, "MouseDoubleClick", 0},
        {WM_XBUTTONDBLCLK, MAKEWPARAM(0, 1), 0, "MouseDoubleClick", 0},
        {WM_CAPTURECHANGED, 0, 0, "CaptureChanged", 0},
        {WM_INITMENUPOPUP, 0, 0, "InitMenuPopup", 0},
        {MM_WOM_DONE, 0, 0, "WomDone", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, nullptr, 0},
        {WM_TIMER, 9, 0, nullptr, 0},
        {WM_KEYDOWN, 'A', 0, nullptr, 0},
        {WM_USER + 1, 0, 0, nullptr, 0},
    };
    Widget widget;
    std::vector<std::string> log;
    Ear ear(log, "a");
    ear.ListenTo(widget);
    for (const EventCase& c : cases) {
        // Each row must see its own event alone, so that a message raising two events, or none,
        // fails the comparison.
        log.clear();
        LRESULT result = SendMessageW(widget.Handle(), c.message, c.wParam, c.lParam);
        if (c.event == nullptr) {
            EXPECT_TRUE(log.empty()) << "message 0x" << std::hex << c.message;
        } else {
            EXPECT_EQ(log, std::vector<std::string>{std::string("a:") + c.event}) << "message 0x" << std::hex << c.message;
            EXPECT_EQ(ear.lastSender, &widget);
            EXPECT_EQ(ear.lastMessage, c.message);
            // Listeners get 32-bit parameters, so the sent values are narrowed in the same way
            // before they are compared.
            EXPECT_EQ(ear.lastWParam, static_cast<unsigned>(c.wParam));
            EXPECT_EQ(ear.lastLParam, static_cast<int>(c.lParam));
        }
        EXPECT_EQ(result, c.result) << "message 0x" << std::hex << c.message;
    }
}

TEST(Widget, ListenersRunInTheOrderTheyWereAdded) {
    Widget widget;
    std::vector<std::string> log;
    Ear first(log, "first");
    Ear second(log, "second");
    widget.AddMouseDownListener(&first);
    widget.AddMouseDownListener(&second);
    // Adding a listener a second time is not filtered out: it is called once for each time it was
    // added, at each of its places.
    widget.AddMouseDownListener(&first);
    SendMessageW(widget.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first:MouseDown", "second:MouseDown", "first:MouseDown"}));
}

TEST(Widget, CursorDefaultRunsOnlyWithoutListeners) {
    HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    Widget heard;
    std::vector<std::string> log;
    Ear ear(log, "a");
    heard.AddCursorEnterListener(&ear);
    // The cross serves as a marker. The heard widget must leave it alone, and because it is still
    // set when the unheard widget gets its message, seeing the arrow afterwards proves that the
    // default ran.
    SetCursor(cross);
    SendMessageW(heard.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(heard.Handle()), HTCLIENT);
    EXPECT_EQ(GetCursor(), cross);

    Widget unheard;
    SendMessageW(unheard.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(unheard.Handle()), HTCLIENT);
    EXPECT_EQ(GetCursor(), arrow);
}

TEST(Widget, UnheardCursorOfAChildGoesToItsParent) {
    Widget parent;
    // Declared after the parent and so destroyed before it, while the native parent window still
    // exists.
    Widget child;
    std::vector<std::string> log;
    Ear ear(log, "parent");
    parent.AddCursorEnterListener(&ear);
    child.GetWindow()->SetParentWindow(parent.GetWindow());
    // A plain child: GetParent answers the owner of a popup-styled window.
    SetWindowLongW(child.Handle(), GWL_STYLE, GetWindowLongW(child.Handle(), GWL_STYLE) & ~WS_POPUP);
    SendMessageW(child.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(child.Handle()), HTCLIENT);
    EXPECT_EQ(log, std::vector<std::string>{"parent:CursorEnter"});
    // The parent raises the event as its own: the sender is the parent widget, not the child that
    // first got the message.
    EXPECT_EQ(ear.lastSender, &parent);
}

TEST(Widget, IsAGuiObjectWithAnIdOfItsOwn) {
    Widget first;
    int id = 0;
    {
        Widget second;
        // Kept in a plain int, since the widget is gone when the pool is asked again. Destroying
        // the widget must give its id back.
        id = second.Id();
        EXPECT_NE(first.Id(), second.Id());
        EXPECT_TRUE(Marl::Gui::Object::Pool().IsInUse(id));
        EXPECT_EQ(second.ClassName(), L"Widget");
    }
    EXPECT_FALSE(Marl::Gui::Object::Pool().IsInUse(id));
    EXPECT_EQ(Marl::Gui::Object::Pool().LargestId(), 19999);
}

TEST(Widget, WindowAnswersFixedResults) {
    Widget widget;
    HDC dc = GetDC(widget.Handle());
    // 1 tells the system that the background needs no further erasing.
    EXPECT_EQ(SendMessageW(widget.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(widget.Handle(), dc);
    EXPECT_EQ(SendMessageW(widget.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATE);
    // The reply to WM_MOUSEACTIVATE is stored in the window: MA_ACTIVATE until it is set, then the
    // given value.
    widget.GetWindow()->SetMouseActivateReply(MA_NOACTIVATE);
    EXPECT_EQ(SendMessageW(widget.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

TEST(Widget, CloseWithoutListenersDestroysWindowAndPostsQuit) {
    // Throws away whatever earlier cases left in the queue, so that a quit found at the end stems
    // from this one.
    GuiTest::DrainMessages();
    Widget widget;
    HWND h = widget.Handle();
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(widget.Handle(), nullptr);
    // An optional holding 0 means that a quit with code 0 was found; an empty one would mean no
    // quit at all.
    EXPECT_EQ(GuiTest::DrainMessages(), std::optional<int>(0));
}

TEST(Widget, AHeardCloseLeavesTheWindowAndPostsNoQuit) {
    GuiTest::DrainMessages();
    Widget widget;
    class CloseEar : public Marl::Gui::OnCloseListener {
    public:
        void OnClose(Widget* sender, unsigned message, unsigned, int) override {
            heardFrom = sender;
            heardMessage = message;
        }
        Widget* heardFrom = nullptr;
        unsigned heardMessage = 0;
    } ear;
    widget.AddCloseListener(&ear);
    HWND h = widget.Handle();
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_EQ(ear.heardFrom, &widget);
    EXPECT_EQ(ear.heardMessage, static_cast<unsigned>(WM_CLOSE));
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(GuiTest::DrainMessages(), std::nullopt);
}

TEST(Widget, DestroyMessageRaisesDestroyEvent) {
    GuiTest::DrainMessages();
    Widget widget;
    HWND h = widget.Handle();
    // Sent directly, the message destroys the window before the call returns, and ends as closing
    // does: the handle is forgotten and a quit with code 0 waits in the queue.
    EXPECT_EQ(SendMessageW(h, Marl::Gui::WM_APP_DESTROY_WINDOW, 0, 0), 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(widget.Handle(), nullptr);
    EXPECT_EQ(GuiTest::DrainMessages(), std::optional<int>(0));
}

TEST(Widget, DestructionRaisesNoEvent) {
    GuiTest::DrainMessages();
    HWND h = nullptr;
    {
        Widget widget;
        h = widget.Handle();
        ASSERT_TRUE(IsWindow(h));
    }
    EXPECT_FALSE(IsWindow(h));
    // A destroy event without listeners would have ended the message loop.
    EXPECT_EQ(GuiTest::DrainMessages(), std::nullopt);
}

TEST(Widget, GeometryMovesTheWindow) {
    Widget widget;
    widget.SetGeometryXYWH(40, 50, 120, 80);
    RECT r{};
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    // The last two arguments are sizes, not edges: 40 + 120 gives 160 and 50 + 80 gives 130.
    // Moving to 10 keeps the width, so the right edge becomes 130.
    EXPECT_EQ(r.right, 160);
    EXPECT_EQ(r.bottom, 130);
    widget.Move(10, 20);
    EXPECT_EQ(widget.Width(), 120);
    EXPECT_EQ(widget.Height(), 80);
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 130);
    widget.Resize(30, 35);
    EXPECT_EQ(widget.Left(), 10);
    EXPECT_EQ(widget.Top(), 20);
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.right - r.left, 30);
    EXPECT_EQ(r.bottom - r.top, 35);
    Marl::Graphics::Point p = widget.ClientToScreen({2, 3});
    // The client area starts at the window's corner, with no frame between: (2, 3) inside a window
    // at (10, 20) is (12, 23) on the screen.
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 23);
}

TEST(Widget, PlaceAfterPutsWindowDirectlyBelowTheOther) {
    Widget below;
    Widget above;
    below.SetGeometryXYWH(0, 0, 10, 10);
    above.SetGeometryXYWH(0, 0, 10, 10);
    below.GetWindow()->SetZOrderFlags(SWP_NOACTIVATE);
    above.GetWindow()->SetZOrderFlags(SWP_NOACTIVATE);
    ShowWindow(below.Handle(), SW_SHOWNOACTIVATE);
    ShowWindow(above.Handle(), SW_SHOWNOACTIVATE);
    above.BringToTop();
    below.PlaceAfter(above);
    // GW_HWNDPREV is the next window up, so this demands that the two are direct neighbours, which
    // is stricter than InFrontOf.
    EXPECT_EQ(GetWindow(below.Handle(), GW_HWNDPREV), above.Handle());
    below.BringToTop();
    EXPECT_TRUE(InFrontOf(below.Handle(), above.Handle()));
}

// Two windows that are stacked without activation, the second in front.
struct QuietPair {
    QuietPair() {
        for (Widget* w : {&first, &second}) {
            w->SetGeometryXYWH(0, 0, 10, 10);
            // Set before the window is shown, because showing already has to respect it. The order
            // of the two Show calls then leaves the second window in front.
            w->GetWindow()->SetZOrderFlags(SWP_NOACTIVATE);
        }
        first.Show();
        second.Show();
    }
    Widget first;
    Widget second;
};

TEST(Widget, AWindowStackedWithoutActivationIsShownWithoutItOnTop) {
    // Taken before the pair exists, so that the comparison notices activation by creating the
    // windows as well as by showing them.
    HWND active = GetActiveWindow();
    QuietPair pair;
    EXPECT_TRUE(pair.first.IsVisible());
    EXPECT_TRUE(pair.second.IsVisible());
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_TRUE(InFrontOf(pair.second.Handle(), pair.first.Handle()));
    // Showing a shown window again restacks nothing.
    pair.first.Show();
    EXPECT_TRUE(InFrontOf(pair.second.Handle(), pair.first.Handle()));
}

TEST(Window, ClearingTheParentOfATopLevelWindowLeavesItWhereItIs) {
    HWND active = GetActiveWindow();
    QuietPair pair;
    // The previous parent of a top-level window is the desktop.
    EXPECT_TRUE(pair.first.GetWindow()->SetParentWindow(nullptr));
    EXPECT_TRUE(pair.first.IsVisible());
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_TRUE(InFrontOf(pair.second.Handle(), pair.first.Handle()));
}

TEST(Window, TitleIsKeptAndShown) {
    Widget widget;
    // A new window's title equals its class name, "Window". Setting a title changes both the kept
    // copy and the native text, while the class name stays.
    EXPECT_EQ(Marl::Gui::WindowText(widget.Handle()), L"Window");
    widget.GetWindow()->SetTitle(L"\u30e9\u30f3\u30bf\u30f3_Main_Window");
    EXPECT_EQ(widget.GetWindow()->Title(), L"\u30e9\u30f3\u30bf\u30f3_Main_Window");
    EXPECT_EQ(Marl::Gui::WindowText(widget.Handle()), L"\u30e9\u30f3\u30bf\u30f3_Main_Window");
    wchar_t name[64] = {};
    GetClassNameW(widget.Handle(), name, 64);
    EXPECT_STREQ(name, L"Window");
}

TEST(Window, MoveKeepsOuterSizeAndBoundsSetIt) {
    Widget widget;
    Marl::Gui::Window* window = widget.GetWindow();
    window->SetBounds(5, 6, 70, 80);
    // After the move the edges are 15, 16, 85 and 96, so the size is still 70 by 80; Resize in
    // turn keeps the top left corner.
    window->Move(15, 16);
    Marl::Graphics::Rect r = window->WindowRect();
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 16);
    EXPECT_EQ(r.right - r.left, 70);
    EXPECT_EQ(r.bottom - r.top, 80);
    window->Resize(33, 44);
    r = window->WindowRect();
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.right - r.left, 33);
    EXPECT_EQ(r.bottom - r.top, 44);
}

TEST(Window, ParentWindowCanBeSetAndCleared) {
    Widget parent;
    Widget child;
    // A top-level window's previous parent is the desktop.
    EXPECT_TRUE(child.GetWindow()->SetParentWindow(parent.GetWindow()));
    // GA_PARENT gives the real parent, where GetParent could answer the owner of a popup-styled
    // window.
    EXPECT_EQ(GetAncestor(child.Handle(), GA_PARENT), parent.Handle());
    EXPECT_NE(GetWindowLongW(child.Handle(), GWL_STYLE) & WS_CHILD, 0);
    EXPECT_TRUE(child.GetWindow()->SetParentWindow(nullptr));
    // Clearing the parent must also bring back the popup style, as the window is top-level again.
    EXPECT_NE(GetWindowLongW(child.Handle(), GWL_STYLE) & WS_POPUP, 0);
}

}  // namespace
