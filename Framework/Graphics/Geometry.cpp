/*
 * Intersects rectangles and tests containment for edges in either order, by rejecting
 * point-rectangles and then sorting the edges of both operands.
 */
#include "Framework/Graphics/Geometry.h"

#include <algorithm>

namespace Marl::Graphics {

namespace {

// Both extents must be zero; a cell with height but no width still counts.
bool IsPointRect(const Rect& r) { return r.left == r.right && r.top == r.bottom; }

Rect Normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

}  // namespace

Rect Rect::Intersect(const Rect& other) const {
    if (IsPointRect(*this) || IsPointRect(other)) return {};
    Rect a = Normalised(*this);
    Rect b = Normalised(other);
    // Strict tests: 0..10 and 10..20 share only an edge and do not overlap.
    if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    return {};
}

bool Rect::Contains(const Rect& other) const {
    if (IsPointRect(*this) || IsPointRect(other)) return false;
    Rect a = Normalised(*this);
    Rect b = Normalised(other);
    if (b.left < a.left || a.right < b.right) return false;
    return b.top >= a.top && a.bottom >= b.bottom;
}

}  // namespace Marl::Graphics
