/*
 * Works out start, end and step for walking a rectangle forwards or mirrored on each axis. The row
 * pointer marks the left edge of the first row visited, even when the columns run backwards.
 */
#include "Framework/Graphics/PixelWalker.h"

#include "Framework/Graphics/DrawOptions.h"

namespace Marl::Graphics {

PixelWalker::PixelWalker(PaintDevice* d, Rect r, std::uint8_t flip) : rect(r), device(d) {
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    int width = d->Width();
    if (flip & Flip::Horizontal) {
        // With w = 3 the columns run 2, 1, 0 and stop at -1.
        columnStart = w - 1, columnEnd = -1, columnStep = -1;
    } else {
        columnStart = 0, columnEnd = w, columnStep = 1;
    }
    if (flip & Flip::Vertical) {
        rowStart = h - 1, rowEnd = -1, rowStep = -1, stride = -width;
        row = d->Pixels() + std::ptrdiff_t(r.bottom - 1) * width + r.left;
    } else {
        rowStart = 0, rowEnd = h, rowStep = 1, stride = width;
        row = d->Pixels() + std::ptrdiff_t(r.top) * width + r.left;
    }
}

}  // namespace Marl::Graphics
