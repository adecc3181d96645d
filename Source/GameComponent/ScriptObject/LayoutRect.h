#pragma once

namespace Vorn::GameComponent {

// A rectangle of doubles; a negative width or height swaps its edges.
struct LayoutRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double Left() const { return width < 0 ? x + width : x; }
    double Right() const { return width < 0 ? x : x + width; }
    double Top() const { return height < 0 ? y + height : y; }
    double Bottom() const { return height < 0 ? y : y + height; }
    bool IsEmpty() const { return width == 0.0 && height == 0.0; }

    // Edges shared allowed; never true when either is empty.
    bool Contains(const LayoutRect& other) const;
    // Touching edges do not overlap; no overlap gives the all-zero rectangle.
    void Intersect(const LayoutRect& other);
    // The bounding rectangle; an empty side gives the other one.
    void Unite(const LayoutRect& other);

    bool operator==(const LayoutRect&) const = default;
};

// x <= px < x + width and y <= py < y + height; false for a zero width or height.
bool RectContainsPoint(const LayoutRect& rect, double px, double py);

}  // namespace Vorn::GameComponent
