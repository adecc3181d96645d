#include "Source/GameComponent/ScriptObject/HitEventObject.h"

#include "Source/Common/ApproxEqual.h"
#include "Source/GameComponent/CharacterInfo.h"
#include "Source/GameComponent/EventRequest.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/HitAreaObject.h"
#include "Source/GameComponent/ScriptObject/OrderObject.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Vector2;

HitEventObject::HitEventObject(OrderOwner& owner, const Script::ScriptRecord* record)
    : owner_(owner), record_(record), codeLoop_(&owner.Engine()), scope_(L"hitEvent") {
    stroke_.Restart(0, StrokeMoves);
    window_.Restart(0, StrokeWindowFrames);
    if (record_ != nullptr) Start();
}

HitEventObject::~HitEventObject() = default;

void HitEventObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    ScopePush push(engine, scope_);
    settings_.Read(engine, *record_);
    PublishName(scope_, &owner_.Objects(), settings_.funcName);

    areas_.clear();
    for (const std::wstring& name : settings_.ReadMyHitAreaNames()) {
        const Script::ScriptRecord& area = engine.Registry()->FindByName(name);
        areas_.push_back(std::make_unique<HitAreaObject>(owner_, &area));
    }
    lastPoint_ = {};
    stroke_.Restart(0, StrokeMoves);
    window_.Restart(0, StrokeWindowFrames);

    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

bool HitEventObject::IsEnabled() const { return record_ == nullptr || settings_.TestCondition(); }

void HitEventObject::ResetStroke() {
    lastPoint_ = {};
    stroke_.value = 0;
    window_.value = 0;
}

void HitEventObject::Update() {
    if (record_ == nullptr) return;
    ScopePush push(owner_.Engine(), scope_);
    codeLoop_.RunCodeLoop();
    if (stroke_.value != 0) {
        if (window_.AtEnd()) {
            ResetStroke();
        } else {
            window_.StepToEnd();
        }
    }
}

void HitEventObject::CountStrokeMove(Vector2 p) {
    if (settings_.hitType != StrokeCursor) return;
    if (Common::ApproxEqual(p.x, lastPoint_.x) && Common::ApproxEqual(p.y, lastPoint_.y)) return;
    lastPoint_ = p;
    stroke_.StepToEnd();
    if (!stroke_.AtEnd()) return;
    ResetStroke();
    Fire(nullptr, {p.x, p.y, 0.0, 0.0});
}

// At scale 0 the character covers nothing; dividing would make an area
// outside a rectangle hold every point.
bool HitEventObject::ContainsPoint(Vector2 p) const {
    double scale = owner_.Node().GetScale();
    if (scale == 0.0) return false;
    Vector2 q = p.Divide(scale);
    for (const auto& area : areas_) {
        if (area->Holds(q)) return true;
    }
    return false;
}

bool HitEventObject::OverlapsOwnArea(const ObjectRect& r) const {
    GameObject& node = owner_.Node();
    double scale = node.GetScale();
    if (scale == 0.0) return false;
    ObjectRect own{(r.x - node.GetX()) / scale, (r.y - node.GetY()) / scale, r.width / scale, r.height / scale};
    for (const auto& area : areas_) {
        if (area->Overlaps(own)) return true;
    }
    return false;
}

bool HitEventObject::IsTarget(OrderOwner& other) const {
    if (!other.IsActive()) return false;
    const CharacterInfo& info = other.Info();
    for (const std::wstring& id : settings_.targetId) {
        if (id == L"ALL" || id == info.groupId || id == info.objectId) return true;
    }
    return false;
}

ObjectRect AreaInParent(OrderOwner& character, const HitAreaObject& area) {
    GameObject& node = character.Node();
    double scale = node.GetScale();
    ObjectRect a = area.GetArea();
    return {node.GetX() + a.x * scale, node.GetY() + a.y * scale, a.width * scale, a.height * scale};
}

HitAreaObject* HitEventObject::FindTargetArea(OrderOwner& other) const {
    if (!IsTarget(other)) return nullptr;
    for (const std::wstring& name : settings_.targetHitArea) {
        HitAreaObject* area = other.GetOrder().FindHitArea(name);
        if (area != nullptr && OverlapsOwnArea(AreaInParent(other, *area))) return area;
    }
    return nullptr;
}

void HitEventObject::CheckAutomatic() {
    if (record_ == nullptr) return;
    ScopePush push(owner_.Engine(), scope_);
    GameObject& node = owner_.Node();
    GameObject* parent = node.Parent();
    double scale = node.GetScale();
    switch (settings_.hitType) {
    case HitChara:
        for (OrderOwner* other : owner_.RegisteredCharacters()) {
            if (other == nullptr || other == &owner_ || other->Node().Parent() != parent) continue;
            if (HitAreaObject* area = FindTargetArea(*other)) {
                Fire(&other->Node(), AreaInParent(*other, *area));
                break;
            }
        }
        break;
    case HitCursor: {
        Marl::Graphics::Point cursor = owner_.DesktopCursorPosition();
        Vector2 at = GameObject::AbsolutePosition(&node);
        Vector2 p{cursor.x - at.x, cursor.y - at.y};
        if (ContainsPoint(p)) Fire(nullptr, {p.x, p.y, 0.0, 0.0});
        break;
    }
    case BoxLeft:
    case BoxTop:
    case BoxRight:
    case BoxBottom:
        if (parent == nullptr) break;
        for (const auto& own : areas_) {
            ObjectRect a = own->GetArea();
            int type = settings_.hitType;
            if (type == BoxLeft && node.GetX() + a.x * scale <= 0) Fire(parent, {});
            if (type == BoxTop && node.GetY() + a.y * scale <= 0) Fire(parent, {});
            if (type == BoxRight && node.GetX() + (a.x + a.width) * scale >= parent->GetWidth()) {
                Fire(parent, {parent->GetWidth(), 0.0, 0.0, 0.0});
            }
            if (type == BoxBottom && node.GetY() + (a.y + a.height) * scale >= parent->GetHeight()) {
                Fire(parent, {0.0, parent->GetHeight(), 0.0, 0.0});
            }
        }
        break;
    default: break;
    }
}

void HitEventObject::Fire(GameObject* sender, const ObjectRect& area) {
    EventRequest request(settings_.PickEventName(), HitTypePriority(settings_.hitType), settings_.dragDropState);
    request.docking = settings_.dockingState;
    request.sender = sender;
    request.area = area;
    request.soundName = settings_.soundName;
    request.popupMenuName = settings_.popupMenuName;
    request.SetCode(settings_.CaptureOnEvent());
    owner_.PushEventRequest(request);
}

void HitEventObject::DrawAreas() {
    for (const auto& area : areas_) area->Draw();
}

}  // namespace Vorn::GameComponent
