/*
 * Runs a balloon through its frame passes: UpdateLogic starts a chained or waiting order once the
 * balloon is idle, UpdateMotion advances the order and works out the rectangle, and Render copies
 * the order's picture from the draw buffer to the window. New orders come in through ShowOrder,
 * which decides, and StartOrder, which makes the switch. IsIdle ties the passes together: while it
 * holds, motion and events stand still and logic may start an order.
 */
#include "Source/GameComponent/BalloonObject.h"

#include <cmath>

#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/MessageLoop.h"
#include "Framework/System/Desktop.h"
#include "Source/GameComponent/BalloonOwner.h"
#include "Source/GameComponent/CharacterPlacement.h"
#include "Source/GameComponent/DesktopCoordinates.h"
#include "Source/GameComponent/LocalScope.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ZOrderQueue.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

namespace {

constexpr unsigned SetCursorMessage = 0x8005;  // WM_APP+5
constexpr int DrawBufferSize = 256;
// CallType values that matter while the balloon is busy: 0 drops the new order, 1 makes it wait,
// and any other value replaces the running order at once.
constexpr int CallNormal = 0;
constexpr int CallWait = 1;

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

// order_ receives this object while scope_, drawBuffer_ and transitions_ are not yet built, so the
// first order is started in the body, when all members exist.
BalloonObject::BalloonObject(GameObject* treeParent, BalloonOwner& owner, const std::wstring& orderName)
    : ViewObject(treeParent), owner_(owner), order_(*this), scope_(L"bal"),
      drawBuffer_(DrawBufferSize, DrawBufferSize) {
    ShowOrder(orderName);
}

BalloonObject::~BalloonObject() = default;

// ---- Orders ----

bool BalloonObject::IsIdle() const { return order_.TextLayersDone() && transitions_.IsEmpty(); }

// On a busy balloon the waiting order is forgotten before CallType is looked at, so even a call
// that is then dropped cancels it. On an idle balloon CallType is not evaluated and pending_ stays
// as it is.
void BalloonObject::ShowOrder(const std::wstring& name) {
    if (!activated_ || name.empty()) return;
    if (!IsIdle()) {
        pending_.clear();
        Interpreter::ScriptEngine& engine = Engine();
        int callType = EvaluateCallTypeInLocalScope(engine, engine.Registry()->FindByName(name));
        if (callType == CallNormal) return;
        if (callType == CallWait) {
            pending_ = name;
            return;
        }
    }
    StartOrder(name);
}

// X and Y are published before Start, so they still hold the position from before the new record.
// The inner block takes scope_ off the chain again before the transition lock is taken.
void BalloonObject::StartOrder(const std::wstring& name) {
    {
        Interpreter::ScriptEngine& engine = Engine();
        ScopePush push(engine, scope_);
        PublishPosition();
        order_.SetRecord(&engine.Registry()->FindByName(name));
        order_.Start();
        Marl::Graphics::Vector2 size = order_.GetSize();
        drawBuffer_.EnsureSize({Truncated(size.x), Truncated(size.y)});
    }
    // Held over both calls, so that no Push from another thread lands between them. Clearing drops
    // a queued closing together with its code, and the reset entry keeps the balloon busy until it
    // leaves the queue.
    Marl::Threading::ScopedLock lock(BalloonTransitionLock);
    transitions_.Clear();
    transitions_.Push(BalloonTransition::Reset());
}

void BalloonObject::PublishPosition() {
    scope_.SetNumber(L"X", order_.GetPosition().x);
    scope_.SetNumber(L"Y", order_.GetPosition().y);
}

// pending_ is left alone, so a waiting order can still start in a later logic pass.
void BalloonObject::Terminate() {
    transitions_.Clear();
    order_.FinishTextLayers();
}

// ---- Frame passes ----

void BalloonObject::UpdateLogic() {
    // A chained order goes before a waiting one. It starts on an idle balloon, which leaves
    // pending_ untouched, so the waiting order gets its turn when a finished order names no
    // successor.
    if (activated_ && IsIdle()) {
        std::wstring next = order_.PickNextBalloon();
        if (!next.empty()) {
            ShowOrder(next);
        } else if (!pending_.empty()) {
            // Kept: a waiting order starts again each time the balloon falls idle.
            std::wstring pending = pending_;
            // ShowOrder takes the name by reference and can clear pending_, hence the copy.
            ShowOrder(pending);
        }
    }
    PublishPosition();
    GameObject::UpdateLogic();
}

void BalloonObject::UpdateMotion() {
    if (!activated_ || IsIdle()) return;
    {
        ScopePush push(Engine(), scope_);
        order_.Update();
        LayoutRect rect = order_.GetRect();
        // The order's position is then an offset from the character: x 10 with the character at
        // 300 gives 310. It is added before StepTransition, which therefore works on the final
        // place.
        if (order_.Settings().flagFollowChara) {
            rect.x += owner_.Node().GetX();
            rect.y += owner_.Node().GetY();
        }
        rect = StepTransition(rect);
        // Catches a button let go where OnLeftUp does not reach the balloon; without it the order
        // would stay pressed. No cursor position is known here, so {0, 0} is passed.
        if (pressed_ && !Marl::System::IsPrimaryButtonDown()) {
            pressed_ = false;
            order_.ReleaseAt({0, 0});
        }
        SetRect(rect.x, rect.y, rect.width, rect.height);
    }
    GameObject::UpdateMotion();
}

void BalloonObject::UpdateEvents() {
    if (activated_ && !IsIdle()) GameObject::UpdateEvents();
}

void BalloonObject::Render() {
    if (!activated_ || !IsShown() || !owner_.Node().IsShown()) return;
    if (IsContentStale()) {
        order_.Draw();
        MarkContentDrawn();
    }
    // A running transition repaints each frame even if the content is unchanged. The children are
    // invalidated because the balloon's picture is painted over the same area and they must be
    // drawn again on top.
    if (NeedsPaint() || !transitions_.IsEmpty()) {
        for (GameObject* child : Children()) {
            if (child->IsView()) static_cast<ViewObject*>(child)->Invalidate();
        }
        GameObject* target = FindWindowOwner(this);
        if (target == nullptr || target->GetWindowDevice() == nullptr) return;
        Marl::Graphics::Painter painter(target->GetWindowDevice());
        painter.options.flip = static_cast<std::uint8_t>(order_.Settings().flip);
        painter.options.opacity = GetAlpha() * transitions_.OpacityFactor();
        if (GetScale() < 0.6) painter.options.scaleMode = Marl::Graphics::ScaleMode::AreaAverage;
        // In its own window the balloon overwrites the old pixels; blending would let the previous
        // frame show through translucent parts.
        if (target == this) painter.options.blendMode = Marl::Graphics::BlendMode::Replace;
        Marl::Graphics::Vector2 at = RelativePosition(this, target);
        int left = Truncated(at.x);
        int top = Truncated(at.y);
        // Position and size are cut separately, so the size does not vary with the position's
        // fraction: left 10.6 and width 20.6 give 10 to 30, not 31.
        Marl::Graphics::Rect destination{left, top, left + Truncated(GetWidth()), top + Truncated(GetHeight())};
        // A balloon without size keeps its window's last picture.
        if (destination.right - destination.left <= 0 || destination.bottom - destination.top <= 0) return;
        Marl::Graphics::Vector2 size = order_.GetSize();
        painter.DrawImageScaled(destination, &drawBuffer_, {0, 0, Truncated(size.x), Truncated(size.y)});
    }
    ViewObject::Render();
}

// The point is mapped back through scale and flip to a buffer pixel. A point that maps to none
// counts as transparent, as does a pixel whose whole value is 0.
bool BalloonObject::IsTransparentAt(Marl::Graphics::Point p) {
    Marl::Graphics::Vector2 size = order_.GetSize();
    Marl::Graphics::Point pixel;
    if (!ShownBufferPixel({double(p.x), double(p.y)}, EffectiveScale(), order_.Settings().flip,
                          {Truncated(size.x), Truncated(size.y)}, pixel)) {
        return true;
    }
    return Marl::Graphics::ReadPixel(&drawBuffer_, pixel) == 0;
}

void BalloonObject::MarkContentStale() {
    contentDrawn_ = false;
    Invalidate();
}

// ---- States ----

void BalloonObject::Activate() {
    activated_ = true;
    if (opened_) Show();
}

// opened_ survives, so Activate shows the balloon again only if it was open.
void BalloonObject::Deactivate() {
    activated_ = false;
    Hide();
}

void BalloonObject::Open() {
    opened_ = true;
    Show();
}

void BalloonObject::Close() {
    opened_ = false;
    Hide();
}

void BalloonObject::FollowView(GameObject* view) { QueueZOrder(view, this); }

void BalloonObject::QueueOwnerCode(const Interpreter::TokenList& code) { owner_.QueueCommand(code); }

// ---- The character's data ----

Interpreter::ScriptEngine& BalloonObject::Engine() { return owner_.Engine(); }

std::shared_ptr<Marl::Graphics::Image32> BalloonObject::FindImage(const std::wstring& name) {
    return owner_.FindImage(name);
}

Marl::Media::WaveData* BalloonObject::FindSound(const std::wstring& name) { return owner_.FindSound(name); }

bool BalloonObject::IsMuted() const { return owner_.IsMuted(); }

Marl::Graphics::Vector2 BalloonObject::CursorInContent() const {
    Marl::Graphics::Point cursor = DesktopCursorPosition();
    Marl::Graphics::Vector2 at = AbsolutePosition(this);
    double scale = EffectiveScale();
    // Written as a negation so that NaN is caught as well as zero, before the division. Otherwise
    // a cursor at 250 over a balloon at 200 with scale 0.5 gives 100.
    if (!(scale > 0.0)) return {-1e9, -1e9};
    return {(cursor.x - at.x) / scale, (cursor.y - at.y) / scale};
}

// ---- Input ----

void BalloonObject::OnCursorEnter(ViewObject*, const ViewEvent& event) {
    // Must come before GetCursor below, so that a cursor set while hovering is the one posted to
    // the window.
    order_.HoverAt({event.x, event.y});
    GameObject* owner = FindWindowOwner(this);
    if (owner == nullptr || !owner->IsView()) return;
    Marl::Gui::Widget* widget = static_cast<ViewObject*>(owner)->GetWidget();
    if (widget == nullptr) return;
    Marl::Gui::PostToWindow(widget->Handle(), SetCursorMessage, reinterpret_cast<std::uintptr_t>(GetCursor()), 0);
}

void BalloonObject::OnLeftDown(ViewObject*, const ViewEvent& event) {
    pressed_ = true;
    owner_.Raise();
    order_.PressAt({event.x, event.y});
}

void BalloonObject::OnRightDown(ViewObject*, const ViewEvent&) { owner_.Raise(); }

void BalloonObject::OnLeftUp(ViewObject*, const ViewEvent& event) {
    // Cleared so that UpdateMotion does not release the same press a second time.
    pressed_ = false;
    order_.ReleaseAt({event.x, event.y});
}

}  // namespace Vorn::GameComponent
