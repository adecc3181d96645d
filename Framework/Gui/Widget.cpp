#include "Framework/Gui/Widget.h"

namespace Marl::Gui {

namespace {

// Calls every listener in order; answers whether anybody listened.
template <class Listener, class Call>
bool Notify(const std::vector<Listener*>& listeners, Call call) {
    // The loop runs over the live list, so a listener must not add to the same list during the
    // call: growth would invalidate the iterators. Nor may it delete the widget, whose list is
    // read again after the last call.
    for (Listener* listener : listeners) call(listener);
    return !listeners.empty();
}

}  // namespace

Widget::Widget() : Widget(new Window()) {}

Widget::Widget(Window* window)
    : window_(window), backBuffer_(std::make_unique<Marl::Graphics::BufferedImage>(512, 512)) {
    // The owner must be set before creation, because Windows sends messages while the window is
    // being made and Window::Forward gives them to DefaultProc when there is no owner.
    window_->SetOwnerWidget(this);
    CreateWindow();
}

Widget::~Widget() {
    if (window_) {
        // Detaches the window from its parent first, then destroys it while the back buffer still
        // exists, so a message handled during destruction would still find the buffer.
        window_->SetParentWindow(nullptr);
        window_.reset();
    }
    backBuffer_.reset();
}

bool Widget::CreateWindow() {
    window_->Create(nullptr, nullptr);
    // Reads back the client area the window really got, then makes the buffer cover it.
    StoreGeometry(window_->ClientRectOnScreen());
    GrowBackBuffer();
    return true;
}

void Widget::GrowBackBuffer() {
    if (backBuffer_) backBuffer_->EnsureSize({Width(), Height()});
}

void Widget::StoreGeometry(const Marl::Graphics::Rect& rect) {
    left_ = rect.left;
    top_ = rect.top;
    right_ = rect.right;
    bottom_ = rect.bottom;
}

// FALSE asks for no background erase; the next paint copies the back buffer over the area anyway.
void Widget::Invalidate() { InvalidateRect(Handle(), nullptr, FALSE); }
void Widget::Show() { window_->Show(); }
void Widget::Hide() { window_->Hide(); }
bool Widget::IsVisible() const { return window_->IsVisible(); }
void Widget::Activate() { window_->Activate(); }
void Widget::Resize(int width, int height) { SetGeometryXYWH(left_, top_, width, height); }
void Widget::Move(int x, int y) { SetGeometryXYWH(x, y, Width(), Height()); }

void Widget::SetGeometry(const Marl::Graphics::Rect& rect) {
    // Stored before the native move, so that code reached by messages sent during SetBounds
    // already reads the new rectangle. The buffer grows last, from the same stored size.
    StoreGeometry(rect);
    window_->SetBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    GrowBackBuffer();
}

void Widget::SetGeometryXYWH(int x, int y, int width, int height) {
    // Turns a size into exclusive edges: (10, 20, 300, 200) becomes {10, 20, 310, 220}.
    SetGeometry({x, y, x + width, y + height});
}

// Client coordinates, so the origin is 0, 0 and not the stored screen position.
void Widget::Repaint() { RepaintRect({0, 0, Width(), Height()}); }

void Widget::RepaintRect(const Marl::Graphics::Rect& rect) {
    PAINTSTRUCT paint{};
    // BeginPaint marks the update region as painted and clips drawing to it, so parts of rect
    // outside that region stay untouched. It runs even without a buffer, since Windows would
    // otherwise keep sending WM_PAINT.
    HDC dc = BeginPaint(Handle(), &paint);
    if (backBuffer_ && dc != nullptr) {
        // Buffer and client area share one origin, so the same offsets serve as source and
        // destination.
        BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, backBuffer_->MemoryDc(),
               rect.left, rect.top, SRCCOPY | CAPTUREBLT);
    }
    EndPaint(Handle(), &paint);
}

void Widget::RepaintXYWH(int x, int y, int width, int height) { RepaintRect({x, y, x + width, y + height}); }

Marl::Graphics::Point Widget::ClientToScreen(Marl::Graphics::Point p) const { return window_->ClientToScreen(p); }
Marl::Graphics::Point Widget::ScreenToClient(Marl::Graphics::Point p) const { return window_->ScreenToClient(p); }

void Widget::PlaceAfter(const Widget& other) {
    // GW_HWNDPREV is the window directly above this one; if that is already the other widget, the
    // order is right and no call is needed. The leading :: reaches the Win32 function past the
    // member of the same name.
    if (::GetWindow(Handle(), GW_HWNDPREV) == other.Handle()) return;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE;
    // Here the window's extra flags only decide whether activation is suppressed, while BringToTop
    // passes them on as they are.
    if (window_->ZOrderFlags() != 0) flags |= SWP_NOACTIVATE;
    SetWindowPos(Handle(), other.Handle(), 0, 0, 0, 0, flags);
}

void Widget::BringToTop() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | window_->ZOrderFlags());
}

// Events whose default does nothing.
#define MARL_GUI_EVENT_QUIET(Operation, list, Interface, Call)                                \
    void Widget::Operation(unsigned message, unsigned wParam, int lParam) {                   \
        Notify(list, [&](Interface* l) { l->Call(this, message, wParam, lParam); });          \
    }

// Each line defines one event operation that hands its listeners the widget as sender and the
// three message values unchanged. Notify's answer is dropped because there is no default to
// choose; events that have one are written out below.
MARL_GUI_EVENT_QUIET(OnUser, userListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnApp, appListeners_, OnAppListener, OnApp)
MARL_GUI_EVENT_QUIET(OnCreate, createListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnMove, moveListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnSize, sizeListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnQueryEndSession, queryEndSessionListeners_, OnQueryEndSessionListener, OnQueryEndSession)
MARL_GUI_EVENT_QUIET(OnEndSession, endSessionListeners_, OnEndSessionListener, OnEndSession)
MARL_GUI_EVENT_QUIET(OnMouseActivate, mouseActivateListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnResolutionChange, resolutionChangeListeners_, OnResolutionChangeListener, OnResolutionChange)
MARL_GUI_EVENT_QUIET(OnKeyDown, keyDownListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnKeyUp, keyUpListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnChar, charListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnSysKeyDown, sysKeyDownListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnSysKeyUp, sysKeyUpListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnSysChar, sysCharListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnMenuItem, menuItemListeners_, OnMenuItemListener, OnMenuItem)
MARL_GUI_EVENT_QUIET(OnAccelerator, acceleratorListeners_, OnAcceleratorListener, OnAccelerator)
MARL_GUI_EVENT_QUIET(OnTimer, timerListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnHScroll, hScrollListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnVScroll, vScrollListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnMouseMove, mouseMoveListeners_, OnMouseMoveListener, OnMouseMove)
MARL_GUI_EVENT_QUIET(OnMouseDown, mouseDownListeners_, OnMouseDownListener, OnMouseDown)
MARL_GUI_EVENT_QUIET(OnMouseUp, mouseUpListeners_, OnMouseUpListener, OnMouseUp)
MARL_GUI_EVENT_QUIET(OnMouseDoubleClick, mouseDoubleClickListeners_, OnMouseDoubleClickListener, OnMouseDoubleClick)
MARL_GUI_EVENT_QUIET(OnMouseWheel, mouseWheelListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnCaptureChanged, captureChangedListeners_, OnCaptureChangedListener, OnCaptureChanged)
MARL_GUI_EVENT_QUIET(OnSizeMove, sizeMoveListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnExtra, extraListeners_, EventListener, OnEvent)
MARL_GUI_EVENT_QUIET(OnInitMenuPopup, initMenuPopupListeners_, OnInitMenuPopupListener, OnInitMenuPopup)
MARL_GUI_EVENT_QUIET(OnWomDone, womDoneListeners_, OnWomDoneListener, OnWomDone)

void Widget::OnPaint(unsigned message, unsigned wParam, int lParam) {
    // Whoever takes over painting must itself call BeginPaint and EndPaint, or Repaint, to clear
    // the update region.
    if (!Notify(paintListeners_, [&](EventListener* l) { l->OnEvent(this, message, wParam, lParam); })) Repaint();
}

void Widget::OnClose(unsigned message, unsigned wParam, int lParam) {
    if (Notify(closeListeners_, [&](OnCloseListener* l) { l->OnClose(this, message, wParam, lParam); })) return;
    // The window procedure forgets the handle while the window goes.
    DestroyWindow(Handle());
}

void Widget::OnDestroy(unsigned message, unsigned wParam, int lParam) {
    if (!Notify(destroyListeners_, [&](EventListener* l) { l->OnEvent(this, message, wParam, lParam); })) {
        // Ends the thread's message loop, so a widget whose destruction should not end the program
        // needs this default replaced.
        PostQuitMessage(0);
    }
}

void Widget::OnCursorEnter(unsigned message, unsigned wParam, int lParam) {
    if (Notify(cursorEnterListeners_, [&](OnCursorEnterListener* l) { l->OnCursorEnter(this, message, wParam, lParam); }))
        return;
    HWND parent = GetParent(Handle());
    // GetParent also returns the owner of a popup, while GA_PARENT gives the real parent only. The
    // two agree for a true child window, which lets its parent choose the cursor.
    if (parent != nullptr && parent == GetAncestor(Handle(), GA_PARENT)) {
        window_->ForwardTo(parent);
        return;
    }
    // A top-level window shows its class cursor, or the arrow when the class has none.
    HCURSOR cursor = reinterpret_cast<HCURSOR>(static_cast<ULONG_PTR>(GetClassLongW(Handle(), GCL_HCURSOR)));
    SetCursor(cursor != nullptr ? cursor : LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace Marl::Gui
