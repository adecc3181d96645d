#pragma once

namespace Marl::Graphics {

// Integer point, also used as a size {width, height}.
struct Point {
    int x = 0;
    int y = 0;
};

// Right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Vector2 {
    double x = 0.0;
    double y = 0.0;
};

}  // namespace Marl::Graphics
