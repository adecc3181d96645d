#pragma once
#include <cstdint>

#include "Framework/Graphics/PaintDevice.h"

// Single pixels, filled rectangles and debug outlines on devices of format
// 5 or 7; other formats are left alone.
namespace Marl::Graphics {

constexpr std::uint32_t OutlineColour = 0xFFAA0000;

// 0 outside the device or for another format.
std::uint32_t ReadPixel(const PaintDevice* device, Point point);
// Every pixel of the rectangle (cut to the device) set to the colour.
void FillRect(PaintDevice* device, Rect rect, std::uint32_t colour);
// The border pixels inside the rectangle set to OutlineColour, unblended.
void DrawRectOutline(PaintDevice* device, Rect rect);

}  // namespace Marl::Graphics
