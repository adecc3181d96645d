#include "Source/GameComponent/ScriptObject/LayoutRect.h"

#include <algorithm>

namespace Vorn::GameComponent {

bool LayoutRect::Contains(const LayoutRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    return other.Left() >= Left() && other.Right() <= Right() && other.Top() >= Top() && other.Bottom() <= Bottom();
}

void LayoutRect::Intersect(const LayoutRect& other) {
    if (IsEmpty() || other.IsEmpty()) {
        *this = {};
        return;
    }
    double left = std::max(Left(), other.Left());
    double right = std::min(Right(), other.Right());
    double top = std::max(Top(), other.Top());
    double bottom = std::min(Bottom(), other.Bottom());
    if (left >= right || top >= bottom) {
        *this = {};
        return;
    }
    *this = {left, top, right - left, bottom - top};
}

void LayoutRect::Unite(const LayoutRect& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    double left = std::min(Left(), other.Left());
    double right = std::max(Right(), other.Right());
    double top = std::min(Top(), other.Top());
    double bottom = std::max(Bottom(), other.Bottom());
    *this = {left, top, right - left, bottom - top};
}

bool RectContainsPoint(const LayoutRect& rect, double px, double py) {
    if (rect.width == 0.0 || rect.height == 0.0) return false;
    return rect.x <= px && px < rect.x + rect.width && rect.y <= py && py < rect.y + rect.height;
}

}  // namespace Vorn::GameComponent
