#pragma once
#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/GameObject.h"

// The point and overlap tests of hit areas, in picture pixels.
namespace Vorn::GameComponent {

// x <= p.x < x + width and y <= p.y < y + height; an area of zero or
// negative width or height holds no point.
bool RectContainsPoint(const ObjectRect& area, Marl::Graphics::Vector2 p);
// The interiors share a point: a negative size extends left or up,
// touching edges do not overlap, and an area of width and height 0
// overlaps nothing.
bool RectsOverlap(const ObjectRect& a, const ObjectRect& b);

}  // namespace Vorn::GameComponent
