#pragma once

namespace Marl::Graphics {

// Integer point, also used as a size {width, height}.
struct Point {
    int x = 0;
    int y = 0;

    Point Add(Point b) const { return {x + b.x, y + b.y}; }
    Point Subtract(Point b) const { return {x - b.x, y - b.y}; }
    bool operator==(const Point&) const = default;
};

// Right and bottom are exclusive. Nothing keeps left <= right or top <= bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Rect Offset(Point p) const { return Offset(p.x, p.y); }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Point GetSize() const { return {right - left, bottom - top}; }
    Point TopLeft() const { return {left, top}; }
    Point TopRight() const { return {right, top}; }
    Point BottomLeft() const { return {left, bottom}; }
    Point BottomRight() const { return {right, bottom}; }
    // Rectangles that only touch, or a point-rectangle, give {0, 0, 0, 0}.
    Rect Intersect(const Rect& b) const;
    void IntersectWith(const Rect& b) { *this = Intersect(b); }
    // True when b lies inside this rectangle; shared edges allowed.
    bool Contains(const Rect& b) const;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    // Each component truncated toward zero.
    Point ToPoint() const { return {static_cast<int>(x), static_cast<int>(y)}; }
    Vector2 Divide(double d) const { return {x / d, y / d}; }
    Vector2 Add(Vector2 b) const { return {x + b.x, y + b.y}; }
    bool operator==(const Vector2&) const = default;
};

}  // namespace Marl::Graphics
