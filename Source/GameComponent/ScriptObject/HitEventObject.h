#pragma once
#include <memory>
#include <vector>

#include "Framework/Counter/RootCounter.h"
#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/HitEventSettings.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class HitAreaObject;
class OrderOwner;

// Watches the mouse, the cursor, other characters or the parent's edges
// through its own hit areas, and when its test passes puts a request on its
// character's list. Only STROKE_CURSOR keeps state between tests.
class HitEventObject : public ScriptObject {
public:
    static constexpr int StrokeMoves = 100;
    static constexpr int StrokeWindowFrames = 30;

    // Started at once when the record is not null.
    HitEventObject(OrderOwner& owner, const Script::ScriptRecord* record);
    ~HitEventObject() override;
    int GetKind() const override { return HitEventKind; }
    void Update() override;
    // The automatic types: HIT_CHARA, HIT_CURSOR and the BOX edges.
    void CheckAutomatic();
    void DrawAreas();
    void Start();

    const Script::ScriptRecord* Record() const { return record_; }
    const HitEventSettings& Settings() const { return settings_; }
    int Type() const { return settings_.hitType; }
    // Empty or true, in the current scope; true without a record.
    bool IsEnabled() const;
    const std::vector<std::unique_ptr<HitAreaObject>>& OwnAreas() const { return areas_; }

    // p in the character's window pixels: inside a RECT area or outside an
    // OUT_RECT one once divided by the character's scale.
    bool ContainsPoint(Marl::Graphics::Vector2 p) const;
    void Fire(GameObject* sender, const ObjectRect& area);
    void CountStrokeMove(Marl::Graphics::Vector2 p);

    bool IsTarget(OrderOwner& other) const;
    // The first of TargetHitArea that the other character's order has and
    // that meets an own area; null when none.
    HitAreaObject* FindTargetArea(OrderOwner& other) const;
    // r in the parent's coordinates.
    bool OverlapsOwnArea(const ObjectRect& r) const;

    const Marl::Counter::RootCounter& StrokeCounter() const { return stroke_; }
    const Marl::Counter::RootCounter& WindowCounter() const { return window_; }

private:
    void ResetStroke();

    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    HitEventSettings settings_;
    std::vector<std::unique_ptr<HitAreaObject>> areas_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Graphics::Vector2 lastPoint_;
    Marl::Counter::RootCounter stroke_;
    Marl::Counter::RootCounter window_;
};

// The area of a hit area of a character in its parent's coordinates.
ObjectRect AreaInParent(OrderOwner& character, const HitAreaObject& area);

}  // namespace Vorn::GameComponent
