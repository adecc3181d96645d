/*
 * Joins three roles in one object: a manager drives it as a ManagedBalloon, its order draws and
 * finds resources through BalloonOrderHost, and its transition queue opens, closes and scales it
 * through BalloonTransitionHost. Drawing has two stages: the order fills drawBuffer_ when
 * contentDrawn_ is false, and the view then paints that buffer to the window. Engine, images,
 * sounds and the mute state all come from the owner.
 */
#pragma once
#include <string>

#include "Framework/Graphics/BufferedImage.h"
#include "Source/GameComponent/BalloonTransitionHost.h"
#include "Source/GameComponent/BalloonTransitionQueue.h"
#include "Source/GameComponent/ManagedBalloon.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderHost.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderObject.h"
#include "Source/GameComponent/ViewObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::GameComponent {

class BalloonOwner;

// A view with its own layered window through which a character speaks. It
// runs one balloon order at a time, decides by CallType whether a new one
// may start while it is busy, chains orders, places itself beside its
// character and routes the mouse to its text layers' links.
class BalloonObject : public ViewObject,
                      public BalloonOrderHost,
                      public ManagedBalloon,
                      public BalloonTransitionHost {
public:
    // An empty order name starts nothing.
    BalloonObject(GameObject* treeParent, BalloonOwner& owner, const std::wstring& orderName = {});
    ~BalloonObject() override;

    std::wstring GetClassName() const override { return L"BalloonObject"; }
    void UpdateLogic() override;
    void UpdateMotion() override;
    void UpdateEvents() override;
    void Render() override;
    bool IsTransparentAt(Marl::Graphics::Point p) override;
    Marl::Graphics::BufferedImage* GetDrawBuffer() override { return &drawBuffer_; }
    // Also invalidates the view, since new content must reach the window as well as the buffer.
    void MarkContentStale() override;
    void MarkContentDrawn() override { contentDrawn_ = true; }
    bool IsContentDrawn() const override { return contentDrawn_; }
    bool IsContentStale() const override { return !contentDrawn_; }

    void OnCursorEnter(ViewObject* sender, const ViewEvent& event) override;
    void OnLeftDown(ViewObject* sender, const ViewEvent& event) override;
    void OnRightDown(ViewObject* sender, const ViewEvent& event) override;
    void OnLeftUp(ViewObject* sender, const ViewEvent& event) override;

    // ManagedBalloon.
    void ShowOrder(const std::wstring& name) override;
    // Only queues; the transition takes effect when UpdateMotion steps the queue, which needs an
    // activated balloon.
    void PushTransition(const BalloonTransition& transition) override { transitions_.Push(transition); }
    void Terminate() override;
    void SetOrderPosition(double x, double y) override { order_.SetPosition({x, y}); }
    int GetFrameNum() const override { return order_.GetFrameNum(); }
    void SetFrameNum(int n) override { order_.SetFrameNum(n); }
    void Raise() override { ViewObject::Raise(); }
    void FollowView(GameObject* view) override;
    void Activate() override;
    void Deactivate() override;
    void SetScale(double scale) override { ViewObject::SetScale(scale); }
    void SetAlpha(double alpha) override { ViewObject::SetAlpha(alpha); }
    void Mute() override { order_.Mute(); }
    void Unmute() override { order_.Unmute(); }

    // BalloonTransitionHost.
    void Open() override;
    void Close() override;
    void Invalidate() override { ViewObject::Invalidate(); }
    // The view's own scale without the transition's share; EffectiveScale gives the product of
    // both.
    double GetScale() const override { return ViewObject::GetScale(); }
    Marl::Graphics::Vector2 PopupPoint() const override { return order_.GetPopupPos(); }
    void QueueOwnerCode(const Interpreter::TokenList& code) override;

    // BalloonOrderHost.
    Interpreter::ScriptEngine& Engine() override;
    std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) override;
    Marl::Media::WaveData* FindSound(const std::wstring& name) override;
    bool IsMuted() const override;
    // The same buffer as GetDrawBuffer, so text ends up in the picture that Render scales and
    // fades as a whole.
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return &drawBuffer_; }
    void ShowLinkCursor() override { SetCursorHandle(Marl::Gui::HandCursor()); }
    Marl::Graphics::Vector2 CursorInContent() const override;
    Interpreter::ScriptEngine* LinkEngine() override { return &Engine(); }
    Interpreter::ParamScope& BalloonScope() override { return scope_; }
    // A scale of 0.5 with a front transition at 40 percent gives 0.2. Hit tests and cursor
    // positions use this value so that they match the size on screen.
    double EffectiveScale() const override { return transitions_.EffectiveScale(GetScale()); }
    void SetViewCursor(Marl::Gui::CursorHandle cursor) override { SetCursorHandle(cursor); }

    // Changes one coordinate and writes the other back as it was.
    void SetOrderX(double x) { order_.SetPosition({x, order_.GetPosition().y}); }
    void SetOrderY(double y) { order_.SetPosition({order_.GetPosition().x, y}); }
    bool IsActivated() const { return activated_; }
    bool IsOpened() const { return opened_; }
    // Every text layer finished and no transition queued.
    bool IsIdle() const;
    // One frame of the transition queue on the balloon's rectangle.
    LayoutRect StepTransition(const LayoutRect& in) { return transitions_.Step(*this, in); }

    BalloonOwner& Owner() { return owner_; }
    BalloonOrderObject& Order() { return order_; }
    const BalloonTransitionQueue& Transitions() const { return transitions_; }
    const std::wstring& PendingOrder() const { return pending_; }
    bool IsPressed() const { return pressed_; }

private:
    // Replaces the running order without asking for CallType; ShowOrder has decided by then. The
    // name must not be empty.
    void StartOrder(const std::wstring& name);
    void PublishPosition();

    // Held by reference, so the owner must outlive the balloon.
    BalloonOwner& owner_;
    BalloonOrderObject order_;
    // Belongs to the balloon, not to one order, so its values carry over from order to order. It
    // is on the engine's chain only while a ScopePush holds it.
    Interpreter::ParamScope scope_;
    // Can be larger than the current order, so Render and the hit test limit themselves to the
    // order's size.
    Marl::Graphics::BufferedImage drawBuffer_;
    bool contentDrawn_ = false;
    // Starts true, or the constructor's ShowOrder would return without starting anything.
    bool activated_ = true;
    // Set by a left press and cleared by its release, whether that comes as an event or is noticed
    // in UpdateMotion.
    bool pressed_ = false;
    // Starts false, so Activate does not show a balloon that has not been opened.
    bool opened_ = false;
    // Room for one name: if B waits and C is then asked for with CallType 1, only C is left.
    // Starting the order does not clear it.
    std::wstring pending_;
    BalloonTransitionQueue transitions_;
};

}  // namespace Vorn::GameComponent
