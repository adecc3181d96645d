#pragma once
#include <memory>

#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/ScriptObject/HitAreaSettings.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Marl::Graphics {
class Image32;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class OrderOwner;

// AreaType values.
constexpr int AreaRect = 0;
constexpr int AreaOutRect = 1;

// A named rectangle of the character's picture that hit events test; hit
// inside it (RECT) or outside it (OUT_RECT). It runs no code loop.
class HitAreaObject : public ScriptObject {
public:
    // Started at once when the record is not null.
    HitAreaObject(OrderOwner& owner, const Script::ScriptRecord* record);
    ~HitAreaObject() override;
    int GetKind() const override { return HitAreaKind; }
    void Update() override;
    // The debug frame and label.
    void Draw();
    void Start();

    const Script::ScriptRecord* Record() const { return record_; }
    const HitAreaSettings& Settings() const { return settings_; }
    bool IsOutside() const { return settings_.areaType == AreaOutRect; }

    // Mirrored within the owner's current motion by the order's Flip.
    ObjectRect GetMirroredArea() const;
    // What hit events test: mirrored when FlagAutoFlip is set.
    ObjectRect GetArea() const;
    // The tests of the area, reversed for OUT_RECT.
    bool Holds(Marl::Graphics::Vector2 p) const;
    bool Overlaps(const ObjectRect& r) const;

    bool HasLabel() const { return labelMade_; }
    const Marl::Graphics::Image32* Label() const { return label_.get(); }

private:
    void MakeLabel();

    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    HitAreaSettings settings_;
    Interpreter::ParamScope scope_;
    std::shared_ptr<Marl::Graphics::Image32> label_;
    bool labelMade_ = false;
};

}  // namespace Vorn::GameComponent
