#include "Source/GameComponent/CharacterObject.h"

#include <algorithm>
#include <cmath>

#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/PopupMenuWindow.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/Desktop.h"
#include "Source/Common/FatalError.h"
#include "Source/GameComponent/BalloonObject.h"
#include "Source/GameComponent/CharacterPlacement.h"
#include "Source/GameComponent/CharacterRegistry.h"
#include "Source/GameComponent/DesktopCoordinates.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/MainObject.h"
#include "Source/GameComponent/PreparedImage.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/GameComponent/ProcessRequest.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"
#include "Source/GameComponent/ZOrderQueue.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

namespace {

constexpr unsigned SetCursorMessage = 0x8005;  // WM_APP+5
constexpr unsigned MenuRequestMessage = 0x8004;  // WM_APP+4
constexpr int DrawBufferSize = 256;
// Gives balloons a slightly greater z than their character: a character at 2.0 has balloons at
// 2.0001.
constexpr double BalloonZOffset = 0.0001;

Interpreter::BuiltinCaller* CallerOfEngine(const Interpreter::ScriptEngine& engine) { return engine.Owner(); }

// A launched program's code goes only to a character that still exists.
void DeliverToRegistered(CharacterObject* requester, const Interpreter::TokenList& code) {
    // The registry is asked before requester is used, because the character may have been
    // destroyed while the program ran; its destructor takes it off the list.
    if (requester == nullptr || code.empty() || !CharacterRegistry::Instance().Contains(requester)) return;
    requester->QueueCommand(code);
}

// Null for a null node, for a node that is not a view and for a view without a widget.
void* WindowOf(GameObject* node) {
    if (node == nullptr || !node->IsView()) return nullptr;
    Marl::Gui::Widget* widget = static_cast<ViewObject*>(node)->GetWidget();
    return widget != nullptr ? widget->Handle() : nullptr;
}

}  // namespace

CharacterObject::CharacterObject(GameObject* parent, const std::wstring& name)
    : CharacterObject(parent, name, Marl::System::ApplicationDirectory() + L"\\Data") {}

CharacterObject::CharacterObject(GameObject* parent, const std::wstring& name, const std::wstring& dataFolder)
    : ViewObject(parent), order_(*this),
      balloons_(&engine_, [this](const std::wstring&) { return MakeBalloon(); }),
      drawBuffer_(DrawBufferSize, DrawBufferSize) {
    Interpreter::SetCallerLookup(&CallerOfEngine);
    SetProgramEndDelivery(&DeliverToRegistered);
    // Once registered, a half-built character must not unwind: the error
    // ends the program here, and only loaded characters are saved.
    try {
        data_ = std::make_unique<CharacterData>(name, dataFolder);
        CharacterRegistry::Instance().Add(this);
        engine_.SetOwner(this);
        engine_.SetRegistry(&data_->Registry());
        engine_.SetCurrentScope(&scopes_.obj);
        PublishVariables();
        PublishEventArea(nullptr, ObjectRect{});
        Load();
        balloons_.CreateNamedBalloons();
        MakeAboutDialog();
    } catch (...) {
        Common::ShowFatalErrorFor(std::current_exception());
    }
    loaded_ = true;
}

CharacterObject::~CharacterObject() {
    // Goes first, while this character is still whole, because each balloon holds a reference to
    // it.
    DeleteBalloons();
    CharacterRegistry::Instance().Remove(this);
    // The dialog was built with the address of about_, so it is destroyed explicitly, ahead of the
    // members.
    aboutBox_.reset();
    // FollowView may have left a queued restacking that names this character.
    ForgetZOrder(this);
    engine_.SetCurrentScope(nullptr);
}

void CharacterObject::Load() {
    initialRecord_ = &data_->Registry().FindInitialRecord();
    info_.ReadConfig(engine_, *initialRecord_, Id(), [this](const std::wstring& id) {
        for (CharacterObject* other : CharacterRegistry::Instance().Characters()) {
            if (other != this && other->info_.objectId == id) return true;
        }
        return false;
    });
    Interpreter::ParamScope& obj = scopes_.obj;
    obj.SetString(L"GroupID", info_.groupId);
    obj.SetString(L"ObjectID", info_.objectId);
    obj.SetString(L"AppName", info_.appName);
    obj.SetString(L"ObjectName", info_.objectName);
    obj.SetString(L"Version", info_.version);
    obj.SetString(L"Copyright", info_.copyright);
    obj.SetString(L"Url", info_.url);
    obj.SetNumber(L"X", info_.posX);
    obj.SetNumber(L"Y", info_.posY);
    order_.SetPosition({info_.posX, info_.posY});
    PushEventRequest(EventRequest(info_.PickStartFuncName(), 0, 0));
}

void CharacterObject::Start() {
    RunCodeInit(engine_, initialRecord_);
    Show();
}

// The balloons are the parent's children but speak only through this
// character, so they go with it; those the parent has deleted already are
// no longer among its children.
void CharacterObject::DeleteBalloons() {
    GameObject* parent = Parent();
    if (parent == nullptr) return;
    for (ManagedBalloon* balloon : balloons_.StackingList()) {
        GameObject* node = static_cast<BalloonObject*>(balloon);
        // Looked up again for each balloon, since deleting one changes the parent's children.
        const std::vector<GameObject*>& siblings = parent->Children();
        if (std::find(siblings.begin(), siblings.end(), node) != siblings.end()) delete node;
    }
}

double CharacterObject::BalloonZ() const { return GameObject::GetZ() + BalloonZOffset; }

ManagedBalloon* CharacterObject::MakeBalloon() {
    auto* balloon = new BalloonObject(nullptr, *this);
    // Placed by z as it goes in; no re-sort is queued.
    balloon->GameObject::SetZ(BalloonZ());
    balloon->InsertIntoParent(Parent());
    // A docking not carried out yet takes it along with the others.
    GameObject* pending = PendingParent(this);
    if (pending != Parent()) balloon->FollowView(pending);
    return balloon;
}

// Made hidden, owned by the character's window, once the Config is read.
void CharacterObject::MakeAboutDialog() {
    Marl::Gui::Widget* widget = OwnWidget();
    HWND window = widget != nullptr ? widget->Handle() : nullptr;
    // Premultiplied once, here, before any frame runs; a missing picture is
    // no error.
    Marl::Graphics::Image32* picture =
        info_.dlgImageName.empty() ? nullptr : PreparedImage(data_->Assets(), info_.dlgImageName);
    about_ = AboutSourceOf(info_, picture, window);
    // The box makes its window, frame and OK button itself.
    aboutBox_ = std::make_unique<AboutDialogBoxWindow>(&about_);
}

void CharacterObject::ShowAboutDialog() {
    if (aboutBox_ != nullptr) aboutBox_->Show();
}

bool CharacterObject::SaveParams() { return data_ != nullptr && data_->SaveParams(); }

// ---- Frame passes ----

void CharacterObject::UpdateInput() {
    if (exitState_ == 1) BeginExit();
    // A menu whose window has not been seen yet has only begun to come up.
    if (openMenu_ != nullptr && GetPopupWindow() != nullptr && !IsPopupMenuVisible()) {
        SetPopupWindow(nullptr);
        openMenu_ = nullptr;
    }
    RunCommandQueue();
    ViewObject::UpdateInput();
}

void CharacterObject::UpdateLogic() {
    if (followCounter_ != 0) {
        // Counts passes after the counter is set to 1: the next pass sees 1 and leaves 2, the one
        // after sees 2, resets to 0 and restacks. Setting it to 1 again meanwhile starts the wait
        // over.
        int was = followCounter_++;
        if (was == 2) {
            followCounter_ = 0;
            RestackWindows();
        }
    }
    if (active_) {
        PickEvent();
        balloons_.FlushBalloonCalls();
    }
    // Must come before followTarget_ is cleared below: ReferenceNode still returns the new target
    // here, so the cursor and reference size are published against it even if the parent has not
    // changed yet.
    PublishVariables();
    if (followTarget_ != nullptr) {
        followCounter_ = 1;
        followTarget_ = nullptr;
    }
    GameObject::UpdateLogic();
}

void CharacterObject::UpdateMotion() {
    if (!active_) return;
    order_.Update();
    ObjectRect rect = order_.GetDrawRect();
    GameObject* pending = PendingParent(this);
    if (pending != Parent() && !dragging_) {
        // Docked during this pass: the order position is measured from the
        // view it goes to, while the move waits for the next drain.
        Marl::Graphics::Vector2 shift = RelativePosition(pending, Parent());
        rect.x += shift.x;
        rect.y += shift.y;
    }
    if (dragging_) {
        Marl::Graphics::Point cursor = GameComponent::DesktopCursorPosition();
        Marl::Graphics::Vector2 parent = Parent() != nullptr ? AbsolutePosition(Parent()) : Marl::Graphics::Vector2{};
        rect.x += cursor.x - parent.x;
        rect.y += cursor.y - parent.y;
        if (!Marl::System::IsPrimaryButtonDown()) order_.OnLeftUp({0, 0});
    }
    SetRect(rect.x, rect.y, rect.width, rect.height);
    GameObject::UpdateMotion();
}

void CharacterObject::UpdateEvents() {
    if (!active_) return;
    order_.CheckEvents();
    GameObject::UpdateEvents();
}

void CharacterObject::Render() {
    if (!active_ || !IsShown()) return;
    // The order is drawn again only after MarkContentStale; other repaints, such as after a move,
    // reuse the buffer.
    if (!contentDrawn_) {
        order_.Draw();
        contentDrawn_ = true;
    }
    if (NeedsPaint()) {
        // This picture is about to be painted over the area the children share, so they are marked
        // to paint again as well.
        for (GameObject* child : Children()) {
            if (child->IsView()) static_cast<ViewObject*>(child)->Invalidate();
        }
        GameObject* owner = FindWindowOwner(this);
        if (owner == nullptr) return;
        Marl::Graphics::Painter painter(owner->GetWindowDevice());
        painter.options.flip = static_cast<std::uint8_t>(order_.Settings().flip);
        // Strong shrinking averages the source pixels, since sampling single ones would drop thin
        // lines.
        if (GetScale() < 0.6) painter.options.scaleMode = Marl::Graphics::ScaleMode::AreaAverage;
        painter.options.opacity = GetAlpha();
        // In its own window the picture replaces the old pixels, alpha included; blending would
        // let the previous frame show through. Inside another view's window it has to blend with
        // what is there.
        if (owner == this) painter.options.blendMode = Marl::Graphics::BlendMode::Replace;
        Marl::Graphics::Vector2 at = RelativePosition(this, owner);
        // Position and size are truncated separately, so the drawn width does not change with the
        // fraction of the position: x 10.7 and width 50.9 give left 10 and right 60.
        int left = static_cast<int>(std::trunc(at.x));
        int top = static_cast<int>(std::trunc(at.y));
        Marl::Graphics::Rect destination{left, top, left + static_cast<int>(std::trunc(GetWidth())),
                                         top + static_cast<int>(std::trunc(GetHeight()))};
        // The source is the motion's size and not the buffer's, because the buffer may be larger
        // than the current motion.
        Marl::Graphics::Point size = order_.GetMotionSize().ToPoint();
        if (destination.right - destination.left <= 0 || destination.bottom - destination.top <= 0) return;
        painter.DrawImageScaled(destination, &drawBuffer_, {0, 0, size.x, size.y});
    }
    ViewObject::Render();
}

bool CharacterObject::IsTransparentAt(Marl::Graphics::Point p) {
    Marl::Graphics::Point pixel;
    Marl::Graphics::Vector2 at{static_cast<double>(p.x), static_cast<double>(p.y)};
    // Maps the point back through scale and flip to a buffer pixel; a point that falls on none
    // counts as transparent.
    if (!ShownBufferPixel(at, GetScale(), order_.Settings().flip, order_.GetMotionSize().ToPoint(), pixel)) return true;
    // Only a pixel that is zero in all channels lets the point through, so a faint but non-zero
    // one still counts as a hit.
    return Marl::Graphics::ReadPixel(&drawBuffer_, pixel) == 0;
}

// ---- Group operations ----

void CharacterObject::SetScale(double scale) {
    ViewObject::SetScale(std::max(0.0, scale));
    balloons_.SetScaleAll(scale);
}

void CharacterObject::SetAlpha(double alpha) {
    ViewObject::SetAlpha(alpha);
    balloons_.SetAlphaAll(alpha);
}

void CharacterObject::SetZ(double z) {
    ForEachBalloonView([z](BalloonObject& balloon) { balloon.SetZ(z + BalloonZOffset); });
    ViewObject::SetZ(z);
}

void CharacterObject::ForEachBalloonView(const std::function<void(BalloonObject&)>& act) {
    for (ManagedBalloon* balloon : balloons_.StackingList()) {
        if (auto* view = dynamic_cast<BalloonObject*>(balloon)) act(*view);
    }
}

// Both steps are needed: the flag makes Render redraw the buffer, and Invalidate makes it copy the
// buffer to the window.
void CharacterObject::MarkContentStale() {
    contentDrawn_ = false;
    Invalidate();
}

void CharacterObject::Raise() {
    for (ManagedBalloon* balloon : balloons_.StackingList()) balloon->Raise();
    ViewObject::Raise();
    if (ProcessManagerInstance != nullptr) ProcessManagerInstance->RaiseWindows();
}

void CharacterObject::SetTopmost() {
    ForEachBalloonView([](BalloonObject& balloon) { balloon.SetTopmost(); });
    ViewObject::SetTopmost();
}

void CharacterObject::SetNotTopmost() {
    ViewObject::SetNotTopmost();
    ForEachBalloonView([](BalloonObject& balloon) { balloon.SetNotTopmost(); });
}

// The other coordinate is taken from the order's own position and not from the view's rectangle,
// which is in scaled units with the base point taken off.
void CharacterObject::SetOrderX(double x) { order_.SetPosition({x, order_.GetPosition().y}); }
void CharacterObject::SetOrderY(double y) { order_.SetPosition({order_.GetPosition().x, y}); }
void CharacterObject::SetOrderPosition(double x, double y) { order_.SetPosition({x, y}); }
void CharacterObject::SetFrameNum(int n) { order_.SetFrameNum(n); }

void CharacterObject::BackIntoDesktop() {
    // A character inside another view is placed relative to that view, so desktop bounds would not
    // apply to it.
    if (Parent() != &DesktopObject::Instance()) return;
    Marl::Graphics::Rect desktop = DesktopRectangle();
    order_.SetPosition(BackIntoDesktopPosition(order_.GetDrawRect(), desktop.right - desktop.left,
                                               desktop.bottom - desktop.top, GetScale(), order_.GetBasePosition(),
                                               order_.GetPosition()));
}

void CharacterObject::Activate() {
    active_ = true;
    Show();
    balloons_.ActivateAll();
    // Starts the count in UpdateLogic, so the windows are restacked on the second pass from now
    // and not at once.
    followCounter_ = 1;
}

void CharacterObject::Deactivate() {
    active_ = false;
    Hide();
    balloons_.DeactivateAll();
}

void CharacterObject::Mute() {
    sound_.Mute();
    order_.Mute();
    balloons_.MuteAll();
}

void CharacterObject::Unmute() {
    sound_.MainPlayer().Unmute();
    order_.Unmute();
    balloons_.UnmuteAll();
}

// Reports the main player alone; the order and the balloons are not asked.
bool CharacterObject::IsMuted() const { return const_cast<Marl::Media::SoundChannel&>(sound_).MainPlayer().IsMuted(); }

// ---- Scopes and queues ----

GameObject* CharacterObject::ReferenceNode() const { return followTarget_ != nullptr ? followTarget_ : Parent(); }

void CharacterObject::PublishVariables() {
    CharacterState state;
    state.orderPosition = order_.GetPosition();
    state.scale = GetScale();
    state.alpha = GetAlpha();
    state.z = GameObject::GetZ();
    Marl::Graphics::Point cursor = GameComponent::DesktopCursorPosition();
    state.cursor = {static_cast<double>(cursor.x), static_cast<double>(cursor.y)};
    if (GameObject* reference = ReferenceNode()) {
        Marl::Graphics::Vector2 at = AbsolutePosition(reference);
        // Scripts see the cursor relative to the reference node: a cursor at 500, 300 with the
        // node at 120, 80 is published as 380, 220. Without a node the desktop coordinates stay as
        // they are.
        state.cursor = {state.cursor.x - at.x, state.cursor.y - at.y};
        state.referenceSize = {reference->GetWidth(), reference->GetHeight()};
    } else {
        Marl::Graphics::Rect desktop = DesktopRectangle();
        state.referenceSize = {static_cast<double>(desktop.right - desktop.left),
                               static_cast<double>(desktop.bottom - desktop.top)};
    }
    PublishCharacterVariables(scopes_, state);
}

void CharacterObject::PublishEventArea(GameObject* sender, const ObjectRect& area) {
    EventArea event;
    event.area = area;
    if (sender != nullptr) {
        event.hasSender = true;
        event.senderRect = sender->GetRect();
        // The cast below relies on these names: a class that reports either one must derive from
        // CharacterObject.
        if (sender->GetClassName() == L"CharacterObject" || sender->GetClassName() == L"MainObject") {
            const CharacterInfo& info = static_cast<CharacterObject*>(sender)->Info();
            event.senderId = info.objectId;
            event.senderName = info.objectName;
        }
    }
    PublishEventAreaVariables(scopes_, event, GetScale());
}

void CharacterObject::RunCode(const Interpreter::TokenList& code) { engine_.EvaluateSetting(code); }

void CharacterObject::RunCommandQueue() {
    commands_.Drain([this](const Interpreter::TokenList& call) { RunCode(call); });
}

void CharacterObject::PickEvent() {
    requests_.Pick([this](EventRequest& request) { HandlePicked(request); });
}

void CharacterObject::HandlePicked(EventRequest& request) {
    // The request's code runs first, so a position or scale it changes is already in effect for
    // the steps below.
    if (!request.code.empty()) RunCode(request.code);
    if (request.action == 1) {
        BeginDrag();
    } else if (request.action == 2) {
        Marl::Graphics::Vector2 base = order_.GetBasePosition();
        double scale = GetScale();
        // Turns the dropped view's position back into the order's units: x 300 at scale 1.5 with
        // base 40 gives 240. This comes before EndDrag, since UpdateMotion then places the view
        // from the order alone and it would jump back. A scale of zero keeps the old position.
        if (scale != 0.0) order_.SetPosition({GetX() / scale + base.x, GetY() / scale + base.y});
        EndDrag();
    }
    // Must precede StartOrder, so that the new order's expressions read the area and sender of
    // this event.
    PublishEventArea(request.sender, request.area);
    if (!request.soundName.empty()) {
        if (Marl::Media::WaveData* sound = FindSound(request.soundName)) sound_.PlayOneShot(sound);
    }
    if (!request.popupMenuName.empty())
        RequestMenu(this, request.popupMenuName,
                    {static_cast<int>(std::trunc(request.area.x)), static_cast<int>(std::trunc(request.area.y))});
    // 1 attaches the character to the sender; 2 moves it one level out, to its parent's parent,
    // and does nothing when there is none.
    if (request.docking == 1) {
        if (request.sender != nullptr) FollowView(request.sender);
    } else if (request.docking == 2) {
        if (Parent() != nullptr && Parent()->Parent() != nullptr) FollowView(Parent()->Parent());
    }
    if (!request.name.empty()) StartOrder(request.name);
}

void CharacterObject::StartOrder(const std::wstring& name) {
    if (!active_) return;
    PublishVariables();
    const Script::ScriptRecord& record = data_->Registry().FindByName(name);
    if (record.Kind() == Script::FINAL_REG) {
        RunFinal();
        return;
    }
    objects_.Clear();
    order_.SetRecord(&record);
    order_.Start();
    drawBuffer_.EnsureSize(order_.GetMotionSize().ToPoint());
    MarkContentStale();
}

void CharacterObject::FollowView(GameObject* view) {
    // Measured from there until now, also when an earlier docking waits.
    GameObject* from = PendingParent(this);
    QueueZOrder(view, this);
    balloons_.FollowView(view);
    followTarget_ = view;
    docking_ = {view, KeepPlace(RelativePosition(from, view))};
}

// The order position measured from a node `offset` further away, so that
// the character stays where its order puts it on the screen, placed or not
// yet. A drag places it from the cursor, whatever its parent. Answers what
// it added.
Marl::Graphics::Vector2 CharacterObject::KeepPlace(Marl::Graphics::Vector2 offset) {
    double scale = GetScale();
    if (dragging_ || scale == 0.0) return {};
    Marl::Graphics::Vector2 shift{offset.x / scale, offset.y / scale};
    Marl::Graphics::Vector2 position = order_.GetPosition();
    order_.SetPosition({position.x + shift.x, position.y + shift.y});
    return shift;
}

// Docking there would have cut this character out of the tree: it stays in
// its parent, with its balloons, where it stands, and what it publishes is
// measured from that parent again.
void CharacterObject::OnInsertRefused(GameObject* parent) {
    if (followTarget_ == parent) followTarget_ = nullptr;
    balloons_.FollowView(Parent());
    if (docking_.target == parent) {
        // Exactly what the docking added goes, however the views moved since.
        Marl::Graphics::Vector2 position = order_.GetPosition();
        order_.SetPosition({position.x - docking_.shift.x, position.y - docking_.shift.y});
        docking_ = {};
    }
    PublishVariables();
}

// ---- Exit ----

void CharacterObject::BeginExit() {
    exitState_ = 2;
    if (active_) {
        std::wstring name = info_.PickExitFuncName();
        // With an exit function the closing waits for that order, and the character stays active
        // to play it. An inactive character, or one without such a function, goes straight to
        // RunFinal.
        if (!name.empty()) {
            PushEventRequest(EventRequest(name, 10, 0));
            return;
        }
    }
    RunFinal();
}

void CharacterObject::RunFinal() {
    if (const Script::ScriptRecord* final = data_->Registry().FindFinalRecord()) RunCodeInit(engine_, final);
    EndExit();
}

void CharacterObject::EndExit() {
    Mute();
    exitState_ = 3;
    // The object is hidden and stopped but not deleted here, and it stays registered until its
    // destructor runs.
    Deactivate();
}

// ---- Input ----

void CharacterObject::OnCursorEnter(ViewObject*, const ViewEvent& event) {
    order_.OnCursor(EventPoint(event));
    // Sent to the view that owns the window, which may be an ancestor, with the cursor handle as
    // the message's first parameter.
    Marl::Gui::PostToWindow(WindowOf(FindWindowOwner(this)), SetCursorMessage,
                            reinterpret_cast<std::uintptr_t>(GetCursor()), 0);
}

void CharacterObject::OnMenuCommand(ViewObject*, const ViewEvent& event) {
    order_.OnMenuCommand(static_cast<int>(event.wParam));
}

// The menu's window exists by the time this runs: the message was sent as
// the menu came up. A submenu opening inside a known menu looks for nothing.
void CharacterObject::OnInitMenuPopup(ViewObject*, const ViewEvent& event) {
    Marl::Gui::MenuWidget* open = openMenu_;
    bool openMenuShows = open != nullptr && event.wParam == reinterpret_cast<std::uintptr_t>(open->Handle());
    if (openMenuShows || GetPopupWindow() == nullptr) {
        SetPopupWindow(Marl::Gui::FindPopupMenuWindow());
        if (MainObjectInstance != nullptr && MainObjectInstance->IsTopmost())
            Marl::Gui::PutInTopmostBand(GetPopupWindow());
    }
    if (ProcessManagerInstance != nullptr) ProcessManagerInstance->RaiseWindows();
    Marl::Gui::PostToWindow(WindowOf(FindWindowOwner(this)), SetCursorMessage,
                            reinterpret_cast<std::uintptr_t>(Marl::Gui::ArrowCursor()), 0);
}

void CharacterObject::OnLeftDown(ViewObject*, const ViewEvent& event) {
    Raise();
    order_.OnLeftDown(EventPoint(event));
}

void CharacterObject::OnRightDown(ViewObject*, const ViewEvent& event) {
    Raise();
    order_.OnRightDown(EventPoint(event));
}

void CharacterObject::OnLeftUp(ViewObject*, const ViewEvent& event) { order_.OnLeftUp(EventPoint(event)); }
void CharacterObject::OnRightUp(ViewObject*, const ViewEvent& event) { order_.OnRightUp(EventPoint(event)); }


void CharacterObject::RequestMenu(ViewObject* view, const std::wstring& menuName, Marl::Graphics::Point p) {
    if (menuName.empty() || view == nullptr) return;
    GameObject* owner = FindWindowOwner(view);
    void* window = WindowOf(owner);
    if (window == nullptr) return;
    Marl::Graphics::Vector2 at = RelativePosition(view, owner);
    // The point is moved from the view to the window that receives the message: x 10 in a view
    // offset by 35.8 becomes 45.
    Marl::Graphics::Point q{p.x + static_cast<int>(std::trunc(at.x)), p.y + static_cast<int>(std::trunc(at.y))};
    // The message carries just an id; the view, menu name and point wait in the request list until
    // it is handled.
    unsigned id = AddMenuRequest(MenuRequest{view, menuName, q});
    if (!Marl::Gui::PostToWindow(window, MenuRequestMessage, id, 0)) {
        MenuRequest dropped;
        // No message will arrive to collect the request, so it is taken back out of the list.
        TakeMenuRequest(id, dropped);
    }
}

void CharacterObject::OnMenuRequest(ViewObject* receiver, const ViewEvent& record, const MenuRequest& request) {
    // Remembered so that UpdateInput can notice when the menu has closed.
    openMenu_ = menus_.OpenMenu(request.menuName);
    if (openMenu_ == nullptr) return;
    // Windows closes a popup menu on an outside click only if its owner is in the foreground, so
    // this comes before Popup.
    if (MainObjectInstance != nullptr) MainObjectInstance->BringToForeground();
    // Built under the manager's lock; scripts may edit the menus while it is up.
    menus_.Popup(request.menuName, receiver != nullptr ? receiver->GetWidget() : nullptr, {record.x, record.y});
}

// ---- BuiltinCaller ----

std::vector<Interpreter::BuiltinCaller*> CharacterObject::Characters() {
    return CharacterRegistry::Instance().CharactersAs<Interpreter::BuiltinCaller>();
}

std::wstring CharacterObject::ParentID() const {
    for (CharacterObject* character : CharacterRegistry::Instance().Characters()) {
        // A parent that is no registered character, such as the desktop, matches nothing and gives
        // an empty id.
        if (character == Parent()) return character->info_.objectId;
    }
    return {};
}

void CharacterObject::Follow(Interpreter::BuiltinCaller* character) {
    // The desktop is the fallback: a null pointer, or one that matches no registered character,
    // detaches this character to it.
    GameObject* target = &DesktopObject::Instance();
    for (CharacterObject* registered : CharacterRegistry::Instance().Characters()) {
        if (registered == character) target = registered;
    }
    FollowView(target);
}

void CharacterObject::PushEventRequest(std::wstring name, int priority, int action, std::wstring soundName,
                                       Interpreter::TokenList code) {
    EventRequest request(std::move(name), priority, action);
    request.soundName = std::move(soundName);
    request.SetCode(std::move(code));
    PushEventRequest(request);
}

void CharacterObject::PlayOneShotSound(const std::wstring& name) {
    if (Marl::Media::WaveData* sound = FindSound(name)) sound_.PlayOneShot(sound);
}

void CharacterObject::RotateImageLayer(const std::wstring& name, double cx, double cy, double angle) {
    // Gives null both for an unknown name and for an object that is not an image layer; either way
    // nothing turns.
    auto* layer = dynamic_cast<ImageLayerObject*>(objects_.Find(name));
    if (layer == nullptr) return;
    layer->SetRotation({cx, cy}, angle);
    // The layer's own comparison does not see a turn alone.
    MarkContentStale();
}

std::wstring CharacterObject::DataDirectory() const {
    return Marl::System::ApplicationDirectory() + L"\\Data\\" + data_->Name();
}

// ---- OrderOwner ----

std::shared_ptr<Marl::Graphics::Image32> CharacterObject::FindImage(const std::wstring& name) {
    Marl::Graphics::Image32* image = PreparedImage(data_->Assets(), name);
    // The store owns its images for the character's lifetime.
    return image != nullptr ? std::shared_ptr<Marl::Graphics::Image32>(std::shared_ptr<void>(), image) : nullptr;
}

Marl::Media::WaveData* CharacterObject::FindSound(const std::wstring& name) { return data_->Assets().GetSound(name); }

Marl::Gui::CursorHandle CharacterObject::FindCursor(const std::wstring& name) {
    return data_->Assets().GetCursor(name);
}

std::vector<OrderOwner*> CharacterObject::RegisteredCharacters() {
    return CharacterRegistry::Instance().CharactersAs<OrderOwner>();
}

// The namespace is spelled out because the bare name would find this member and call itself
// without end.
Marl::Graphics::Point CharacterObject::DesktopCursorPosition() { return GameComponent::DesktopCursorPosition(); }

bool CharacterObject::RunMenuCommand(int commandId, const CodeRunner& run) { return menus_.RunCommand(commandId, run); }

}  // namespace Vorn::GameComponent
