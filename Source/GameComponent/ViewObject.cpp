/*
 * Connects a node of the object tree to a desktop window and carries input from the window's
 * thread to the frame thread. Listener calls put events into a locked queue; UpdateInput drains
 * it, finds the view under the point and calls that view's handler. Menu requests, cursor changes
 * and the session end are handled at once on the window's thread instead. A view either uses its
 * own window or, below another view, has no widget in use and passes invalidation up to the owner.
 * Changes of Z wait in the Z-order queue, which later calls InsertIntoParent to restack the
 * windows.
 */
#include "Source/GameComponent/ViewObject.h"

#include <algorithm>
#include <cmath>

#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/MouseButtonMask.h"
#include "Framework/Gui/WidgetStacking.h"
#include "Framework/Gui/WindowMessages.h"
#include "Framework/Gui/WindowThread.h"
#include "Framework/System/Desktop.h"
#include "Source/Common/ApplicationInfo.h"
#include "Source/Common/MainThread.h"
#include "Source/GameComponent/MainObject.h"
#include "Source/GameComponent/MenuRequest.h"
#include "Source/GameComponent/ZOrderQueue.h"

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection ViewEventLock;

namespace {

constexpr int MouseActivateNoActivate = 3;  // MA_NOACTIVATE
constexpr int NoActivateFlag = 16;          // SWP_NOACTIVATE
// GetZ adds this to the stored Z of a topmost view, so one with Z 5 sorts as 100000005, in front
// of ordinary views with a Z below the band.
constexpr double TopmostBand = 1e8;
constexpr unsigned MenuRequestMessage = 0x8004;
constexpr unsigned SetCursorMessage = 0x8005;

// The point of a mouse message: two unsigned 16-bit halves.
int LowWord(int lParam) { return static_cast<int>(static_cast<unsigned>(lParam) & 0xFFFF); }
// The cast to unsigned comes before the shift, so no sign bit is dragged down. An lParam of
// 0x00140032 gives y 20 here and x 50 from LowWord.
int HighWord(int lParam) { return static_cast<int>((static_cast<unsigned>(lParam) >> 16) & 0xFFFF); }

// User-interface thread only.
std::function<void()> sessionEndHandler;
bool sessionEnded = false;

}  // namespace

void SetSessionEndHandler(std::function<void()> handler) {
    sessionEndHandler = std::move(handler);
    sessionEnded = false;
}

ViewObject::ViewObject(GameObject* parent) : GameObject(parent) {
    cursor_ = Marl::Gui::ArrowCursor();
    // A view made by a script on the frame thread gets its window on the
    // user-interface thread: a window of the frame thread, which pumps no
    // messages, would hear no input and tie its input to the other thread's.
    Marl::Gui::RunOnWindowThread([this] { MakeOwnWidget(); });
    // widgetInUse_ is still null at this point. This call sets it to the new window, unless an
    // ancestor view already provides one to draw into.
    UpdateWindowOwnership();
}

// The listeners are in place before the window's thread can dispatch to it.
void ViewObject::MakeOwnWidget() {
    ownWidget_ = std::make_unique<Marl::Gui::LayeredWidget>();
    Marl::Gui::Window* window = ownWidget_->GetWindow();
    window->SetTitle(Vorn::Common::ObjectWindowTitle());
    // Clicking a character never takes the focus from the user's program.
    window->SetMouseActivateReply(MouseActivateNoActivate);
    // Restacking must not activate the window either, or bringing a view forward would take the
    // focus that the click reply leaves alone.
    window->SetZOrderFlags(NoActivateFlag);
    if (MainObjectInstance != nullptr && MainObjectInstance->Widget() != nullptr)
        window->SetOwner(MainObjectInstance->Widget()->Handle());
    RegisterListeners();
}

ViewObject::~ViewObject() {
    ForgetMenuRequests(this);
    // The window goes before the queue is emptied, so its listeners have no chance to add an event
    // after the clear.
    ownWidget_.reset();
    Marl::Threading::ScopedLock lock(ViewEventLock);
    events_.clear();
}

void ViewObject::RegisterListeners() {
    Marl::Gui::LayeredWidget& w = *ownWidget_;
    w.AddAppListener(this);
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

Marl::Graphics::PaintDevice* ViewObject::GetWindowDevice() { return widgetInUse_; }

// Null for a null node, for one that is not a view and for a view without a widget in use, so
// callers need only one test. The IsView check is what makes the downcast valid.
Marl::Gui::Widget* ViewObject::WidgetOf(GameObject* node) const {
    if (node == nullptr || !node->IsView()) return nullptr;
    return static_cast<ViewObject*>(node)->GetWidget();
}

// ---- Queueing (user-interface thread) ----

void ViewObject::Queue(const ViewEvent& event) {
    Marl::Threading::ScopedLock lock(ViewEventLock);
    // Events are added at the back and taken from the front, so a press is handled before its
    // release.
    events_.push_back(event);
}

size_t ViewObject::QueuedEventCount() const {
    Marl::Threading::ScopedLock lock(ViewEventLock);
    return events_.size();
}

void ViewObject::OnCursorEnter(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    // The point is read from the cursor when the message is handled, not from lParam, and
    // converted so that it matches the client coordinates of the button events.
    Marl::Graphics::Point p = sender->ScreenToClient(Marl::System::CursorPosition());
    Queue({ViewEvent::Cursor, sender, message, wParam, lParam, p.x, p.y});
}

void ViewObject::OnResolutionChange(Marl::Gui::Widget*, unsigned, unsigned, int) {
    Vorn::Common::DisplayChanged = true;
}

void ViewObject::OnMenuItem(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    // A menu command has no point. DispatchEvents still runs its hit test with (0, 0), but the
    // result does not decide who hears the command.
    Queue({ViewEvent::MenuCommand, sender, message, wParam, lParam, 0, 0});
}

void ViewObject::OnMouseDown(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    Queue({ViewEvent::ButtonDown, sender, message, wParam, lParam, LowWord(lParam), HighWord(lParam)});
}

void ViewObject::OnMouseUp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    Queue({ViewEvent::ButtonUp, sender, message, wParam, lParam, LowWord(lParam), HighWord(lParam)});
}

// A double click is one more press, carrying the double-click message.
void ViewObject::OnMouseDoubleClick(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    OnMouseDown(sender, message, wParam, lParam);
}

void ViewObject::OnInitMenuPopup(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    Marl::Graphics::Point p = sender->ScreenToClient(Marl::System::CursorPosition());
    Queue({ViewEvent::MenuPopup, sender, message, wParam, lParam, p.x, p.y});
}

// wParam 0: the end was called off. The handler may serve messages while it
// waits, so another view's WM_ENDSESSION can arrive inside it.
void ViewObject::OnEndSession(Marl::Gui::Widget*, unsigned, unsigned wParam, int) {
    if (wParam == 0 || sessionEnded) return;
    // Set before the handler runs, so a WM_ENDSESSION arriving inside it is turned away by the
    // test above.
    sessionEnded = true;
    if (sessionEndHandler) sessionEndHandler();
}

void ViewObject::OnApp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    if (message == MenuRequestMessage) {
        // Only ids this program handed out lead anywhere.
        MenuRequest request;
        if (!TakeMenuRequest(wParam, request) || request.target == nullptr) return;
        Marl::Graphics::Point screen = sender->ClientToScreen(request.point);
        ViewEvent record{ViewEvent::MenuRequestRecord, sender, message, wParam, lParam, screen.x, screen.y};
        // Called directly on this thread. The record never enters events_, so DispatchEvents needs
        // no case for its kind.
        request.target->OnMenuRequest(this, record, request);
    } else if (message == SetCursorMessage) {
        Marl::Gui::ShowCursorShape(reinterpret_cast<Marl::Gui::CursorHandle>(static_cast<uintptr_t>(wParam)));
    }
}

// ---- Frame thread ----

void ViewObject::DispatchEvents() {
    size_t count;
    {
        Marl::Threading::ScopedLock lock(ViewEventLock);
        // The count is fixed before the loop: events that arrive during the drain wait for the
        // next pass, so steady input cannot hold up the frame.
        count = events_.size();
    }
    for (size_t i = 0; i < count; ++i) {
        ViewEvent event;
        {
            // Held only while one event is taken out. The handlers run without it, so the
            // user-interface thread can go on queueing meanwhile.
            Marl::Threading::ScopedLock lock(ViewEventLock);
            // A handler that drains the queue itself can leave fewer events than were counted, and
            // front() needs at least one.
            if (events_.empty()) return;
            event = events_.front();
            events_.pop_front();
        }
        GameObject* hit = HitTest(this, {event.x, event.y});
        // With nothing under the point, or something that is not a view, the window's own view
        // gets the event.
        ViewObject* target = hit != nullptr && hit->IsView() ? static_cast<ViewObject*>(hit) : this;
        Marl::Graphics::Vector2 offset = RelativePosition(target, this);
        // Moves the point from this window's coordinates into the target's. For a target at (30,
        // 12.7), a click at (50, 40) arrives as (20, 28), since the offset is truncated.
        event.x -= static_cast<int>(offset.x);
        event.y -= static_cast<int>(offset.y);
        switch (event.kind) {
        case ViewEvent::Cursor: target->OnCursorEnter(this, event); break;
        case ViewEvent::ButtonDown:
        case ViewEvent::ButtonUp: {
            // Mask 1 goes to the left-button handlers and 2 to the right-button ones; any other
            // value is dropped.
            int button = Marl::Gui::MouseButtonMask(event.message, event.wParam);
            bool down = event.kind == ViewEvent::ButtonDown;
            if (button == 1)
                down ? target->OnLeftDown(this, event) : target->OnLeftUp(this, event);
            else if (button == 2)
                down ? target->OnRightDown(this, event) : target->OnRightUp(this, event);
            break;
        }
        case ViewEvent::MenuCommand:
            // Every view of this window hears a menu command, hit or not.
            OnMenuCommand(this, event);
            for (GameObject* view : CollectViews(this)) static_cast<ViewObject*>(view)->OnMenuCommand(this, event);
            break;
        case ViewEvent::MenuPopup: target->OnInitMenuPopup(this, event); break;
        default: break;
        }
    }
}

void ViewObject::UpdateInput() {
    DispatchEvents();
    GameObject::UpdateInput();
}

void ViewObject::Render() {
    GameObject::Render();
    if (widgetInUse_ != nullptr && (NeedsPaint() || IsDirty())) {
        widgetInUse_->Repaint();
        // Shown only after Repaint, so a new window, or one hidden while the view was docked, does
        // not appear before it has been repainted.
        if (!widgetInUse_->IsVisible()) widgetInUse_->Show();
    }
    // Both marks are cleared even without a window, because Invalidate has already passed the
    // request to the view that owns one.
    MarkPainted();
    ClearDirty();
}

void ViewObject::InsertIntoParent(GameObject* parent) {
    // The old parent and the screen position must be read before the base call changes the tree. A
    // mere resort comes through here with the same parent and skips the move below.
    GameObject* old = Parent();
    Marl::Graphics::Vector2 onScreen = AbsolutePosition(this);
    GameObject::InsertIntoParent(parent);
    RestackWindows();
    UpdateWindowOwnership();
    // Under another parent it stays where it is on the screen until it is
    // placed again: an idle balloon is not placed again for a while.
    if (old != nullptr && parent != nullptr && parent != old) {
        Marl::Graphics::Vector2 origin = AbsolutePosition(parent);
        // Positions count from the parent: a view at (300, 200) on the screen, put under a parent
        // at (120, 50), gets (180, 150).
        SetRect(onScreen.x - origin.x, onScreen.y - origin.y, GetWidth(), GetHeight());
    }
    Invalidate();
}

void ViewObject::UpdateWindowOwnership() {
    // Asked of the parent, because a view with its own window would be found as its own owner.
    GameObject* owner = Parent() != nullptr ? FindWindowOwner(Parent()) : nullptr;
    if (owner != nullptr && owner->IsView()) {
        if (widgetInUse_ != nullptr) {
            // Hidden before the pointer is dropped; otherwise the view's old window would stay on
            // the desktop beside the copy drawn in the owner's.
            widgetInUse_->Hide();
            widgetInUse_ = nullptr;
        }
        return;
    }
    if (widgetInUse_ == nullptr) {
        widgetInUse_ = ownWidget_.get();
        // The window still stands where the view was before it drew into
        // another's.
        PlaceWidget();
        // SetTopmost may have been called while the view had no window, when it could only set the
        // flag, so the band is applied now.
        if (topmost_) Marl::Gui::SetTopmostBand(*widgetInUse_, true);
    }
}

void ViewObject::RestackWindows() {
    if (FindWindowOwner(this) != this || widgetInUse_ == nullptr) return;
    Marl::Gui::Widget* previous = nullptr;
    if (Parent() != nullptr) {
        const std::vector<GameObject*>& siblings = Parent()->Children();
        // Runs from the end of the list and chains the windows front to back. With children of Z
        // 1, 2 (this view), 5 and 9, the 9 goes to the top, the 5 behind it and this view behind
        // the 5; the 1 is not touched.
        for (size_t i = siblings.size(); i-- > 0;) {
            GameObject* sibling = siblings[i];
            Marl::Gui::Widget* widget = sibling == this ? nullptr : WidgetOf(sibling);
            // The comparison is strict, so this view ends up in front of siblings with an equal Z.
            // GetZ includes the topmost band.
            if (widget == nullptr || !(sibling->GetZ() > GetZ())) continue;
            if (previous == nullptr)
                widget->BringToTop();
            else
                widget->PlaceAfter(*previous);
            previous = widget;
        }
    }
    if (previous == nullptr)
        widgetInUse_->BringToTop();
    else
        widgetInUse_->PlaceAfter(*previous);
}

void ViewObject::Hide() {
    GameObject::Hide();
    if (widgetInUse_ != nullptr) {
        // The back buffer itself: its rows may be wider than the window.
        Marl::Graphics::PaintDevice* buffer = widgetInUse_->DrawingSurface();
        // The window is not hidden, only emptied: zero is fully transparent, and the Repaint below
        // brings the cleared buffer to the screen.
        if (buffer != nullptr) Marl::Graphics::FillRect(buffer, buffer->GetBounds(), 0);
        widgetInUse_->Repaint();
    }
    Invalidate();
}

void ViewObject::Invalidate() {
    painted_ = false;
    if (widgetInUse_ == nullptr) {
        // A view without a window cannot repaint itself, so the owning view is marked unpainted
        // and its next Render does the work.
        GameObject* owner = Parent() != nullptr ? FindWindowOwner(Parent()) : nullptr;
        if (owner != nullptr && owner->IsView()) static_cast<ViewObject*>(owner)->Invalidate();
    }
}

void ViewObject::SetScale(double scale) {
    // Negative scales become 0: -0.5 is stored as 0, and 1.5 stays as it is.
    GameObject::SetScale(std::max(0.0, scale));
    Invalidate();
}

double ViewObject::GetZ() const { return GameObject::GetZ() + (topmost_ ? TopmostBand : 0.0); }

void ViewObject::SetZ(double z) {
    GameObject::SetZ(z);
    // The new Z is stored at once, but the order among siblings and windows changes only when the
    // Z-order queue is drained.
    QueueResort(this);
}

// This setter and the ones below go through SetRect, so the window follows whichever value
// changes.
void ViewObject::SetX(double x) { SetRect(x, GetY(), GetWidth(), GetHeight()); }
void ViewObject::SetY(double y) { SetRect(GetX(), y, GetWidth(), GetHeight()); }
void ViewObject::SetWidth(double width) { SetRect(GetX(), GetY(), width, GetHeight()); }
void ViewObject::SetHeight(double height) { SetRect(GetX(), GetY(), GetWidth(), height); }
void ViewObject::SetPosition(double x, double y) { SetRect(x, y, GetWidth(), GetHeight()); }
void ViewObject::MoveTo(double x, double y) { SetRect(x, y, GetWidth(), GetHeight()); }

void ViewObject::SetRect(double x, double y, double width, double height) {
    GameObject::SetRect(x, y, width, height);
    if (IsDirty()) PlaceWidget();
}

void ViewObject::PlaceWidget() {
    if (widgetInUse_ == nullptr) return;
    // Scripts count from the virtual screen's corner; windows from the
    // primary monitor's.
    Marl::Graphics::Point origin = Marl::System::VirtualScreenOrigin();
    int left = static_cast<int>(std::trunc(GetX()));
    int top = static_cast<int>(std::trunc(GetY()));
    // Position and size are truncated separately, so the window keeps its size while the view
    // moves by fractions. With x 10.9, width 100.2 and an origin of -1920, it spans -1910 to
    // -1810.
    widgetInUse_->SetGeometry({left + origin.x, top + origin.y,
                               left + static_cast<int>(std::trunc(GetWidth())) + origin.x,
                               top + static_cast<int>(std::trunc(GetHeight())) + origin.y});
}

bool ViewObject::IsPopupMenuVisible() const { return Marl::Gui::IsSystemWindowVisible(popupWindow_); }

// Z stays the same. Being inserted again is enough, since RestackWindows then puts the window in
// front of siblings with an equal or lower Z.
void ViewObject::Raise() { QueueResort(this); }

void ViewObject::SetTopmost() {
    topmost_ = true;
    if (widgetInUse_ != nullptr) Marl::Gui::SetTopmostBand(*widgetInUse_, true);
    // GetZ has just changed by the whole band, so the place among the siblings must be worked out
    // again.
    QueueResort(this);
}

void ViewObject::SetNotTopmost() {
    topmost_ = false;
    if (widgetInUse_ != nullptr) Marl::Gui::SetTopmostBand(*widgetInUse_, false);
    QueueResort(this);
}

void ViewObject::SetAlpha(double alpha) {
    // Values outside the range are pulled to its ends: 1.5 is kept as 1.0.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    Invalidate();
}

}  // namespace Vorn::GameComponent
