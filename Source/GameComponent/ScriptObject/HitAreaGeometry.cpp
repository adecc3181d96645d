#include "Source/GameComponent/ScriptObject/HitAreaGeometry.h"

#include <algorithm>

namespace Vorn::GameComponent {

namespace {
bool ExtentsOverlap(double a, double aSize, double b, double bSize) {
    double aLow = std::min(a, a + aSize), aHigh = std::max(a, a + aSize);
    double bLow = std::min(b, b + bSize), bHigh = std::max(b, b + bSize);
    return aLow < bHigh && bLow < aHigh;
}

bool IsPoint(const ObjectRect& r) { return r.width == 0.0 && r.height == 0.0; }
}  // namespace

bool RectContainsPoint(const ObjectRect& area, Marl::Graphics::Vector2 p) {
    if (area.width <= 0.0 || area.height <= 0.0) return false;
    return area.x <= p.x && p.x < area.x + area.width && area.y <= p.y && p.y < area.y + area.height;
}

bool RectsOverlap(const ObjectRect& a, const ObjectRect& b) {
    if (IsPoint(a) || IsPoint(b)) return false;
    return ExtentsOverlap(a.x, a.width, b.x, b.width) && ExtentsOverlap(a.y, a.height, b.y, b.height);
}

}  // namespace Vorn::GameComponent
