/*
 * Gives the balloon's text tree a common node whose defaults do nothing, so a leaf or a container
 * overrides just what it supports. Parents hold children through this type and branch on AsLayout:
 * null means a leaf to place and draw, otherwise a container to descend into. Coordinates and
 * visibility are set by the parent, layout first, then reveal, then drawing.
 */
#pragma once
#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/ScriptObject/LayoutRect.h"

namespace Marl::Graphics {
class PaintDevice;
}

namespace Vorn::GameComponent {

class BalloonLayout;

// One node of a balloon's text tree.
class BalloonItem {
public:
    static constexpr int KindChar = 1;
    static constexpr int KindLayout = 3;
    static constexpr int KindText = 4;
    static constexpr int KindLinkText = 5;
    static constexpr int KindBox = 6;

    virtual ~BalloonItem() = default;
    virtual int GetKind() const = 0;
    // Lets a parent find containers without a cast; a leaf keeps this null.
    virtual BalloonLayout* AsLayout() { return nullptr; }
    virtual void SetRect(const LayoutRect& rect) {}
    virtual LayoutRect GetRect() const { return {}; }
    virtual bool IsEmpty() const { return true; }
    virtual int GlyphCount() const { return 0; }
    virtual bool IsVisible() const { return visible_; }
    virtual void SetVisible(bool visible) { visible_ = visible; }
    virtual void DrawInto(Marl::Graphics::PaintDevice* device) {}
    // Points are in the owner's unscaled content coordinates.
    virtual bool HoverAt(Marl::Graphics::Vector2 point) { return false; }
    virtual bool PressAt(Marl::Graphics::Vector2 point) { return false; }
    virtual bool ReleaseAt(Marl::Graphics::Vector2 point) { return false; }

private:
    bool visible_ = true;
};

}  // namespace Vorn::GameComponent
