/*
 * Reads and writes pixels directly in a device's array, at index y * width + x. The public calls
 * test the device with Usable first, so Plot and DrawLine rely on it being usable. FillRect clips
 * its rectangle once, while outlines are clipped pixel by pixel in Plot.
 */
#include "Framework/Graphics/PixelPrimitives.h"

#include <algorithm>
#include <cstdlib>

#include "Framework/Graphics/PixelFormat.h"

namespace Marl::Graphics {

namespace {

bool Usable(const PaintDevice* d) {
    return d && !d->IsNull() && (d->Format() == FormatStraight32 || d->Format() == FormatPremultiplied32);
}

void Plot(PaintDevice* d, int x, int y) {
    if (x < 0 || y < 0 || x >= d->Width() || y >= d->Height()) return;
    d->Pixels()[std::ptrdiff_t(y) * d->Width() + x] = OutlineColour;
}

// From the first point up to but not including the second: one pixel per
// column (or row) of the longer axis, the other advancing in 16.16 steps.
void DrawLine(PaintDevice* d, Point a, Point b) {
    if (a == b) return;
    int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
    // A mirrored walk starts at the far edge of the bounding box.
    int x = sx < 0 ? a.x - 1 : a.x;
    int y = sy < 0 ? a.y - 1 : a.y;
    int acc = 0;
    if (dy < dx) {
        // With dy below dx the step stays under 65536, so one subtraction per pixel is enough. For
        // dx 4 and dy 2 the step is 32768, and y moves after every second pixel.
        int step = static_cast<int>((std::int64_t(dy) << 16) / dx);
        for (int i = 0; i < dx; ++i, x += sx) {
            Plot(d, x, y);
            acc += step;
            if (acc >= 65536) acc -= 65536, y += sy;
        }
    } else {
        // dy cannot be 0 here, since the points differ and dx is not larger than dy. When both are
        // equal the step is exactly 65536 and x moves after each pixel.
        int step = static_cast<int>((std::int64_t(dx) << 16) / dy);
        for (int i = 0; i < dy; ++i, y += sy) {
            Plot(d, x, y);
            acc += step;
            if (acc >= 65536) acc -= 65536, x += sx;
        }
    }
}

}  // namespace

std::uint32_t ReadPixel(const PaintDevice* device, Point p) {
    if (!Usable(device)) return 0;
    if (p.x < 0 || p.y < 0 || p.x >= device->Width() || p.y >= device->Height()) return 0;
    return device->Pixels()[std::ptrdiff_t(p.y) * device->Width() + p.x];
}

void FillRect(PaintDevice* device, Rect rect, std::uint32_t colour) {
    if (!Usable(device)) return;
    Rect r = device->GetBounds().Intersect(rect);
    if (r.IsEmpty()) return;
    int width = device->Width();
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = device->Pixels() + std::ptrdiff_t(y) * width;
        std::fill(row + r.left, row + r.right, colour);
    }
}

void DrawRectOutline(PaintDevice* device, Rect r) {
    if (!Usable(device)) return;
    DrawLine(device, {r.left, r.top}, {r.right, r.top});
    DrawLine(device, {r.left, r.top}, {r.left, r.bottom});
    // DrawLine leaves out its end point, so the far sides are drawn at bottom - 1 and right - 1 to
    // stay inside the rectangle.
    DrawLine(device, {r.left, r.bottom - 1}, {r.right, r.bottom - 1});
    DrawLine(device, {r.right - 1, r.top}, {r.right - 1, r.bottom});
}

}  // namespace Marl::Graphics
