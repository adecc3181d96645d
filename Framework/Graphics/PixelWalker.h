#pragma once
#include <cstdint>

#include "Framework/Graphics/PaintDevice.h"

namespace Marl::Graphics {

// Visits the pixels of a rectangle of one device, possibly mirrored: the
// order of the visit reverses, every index still names its own pixel.
// The rectangle must lie inside the device.
struct PixelWalker {
    PixelWalker(PaintDevice* device, Rect rect, std::uint8_t flip);

    Rect rect;
    PaintDevice* device;
    int columnStart, columnEnd, columnStep;
    int rowStart, rowEnd, rowStep;
    int stride;
    std::uint32_t* row;
};

}  // namespace Marl::Graphics
