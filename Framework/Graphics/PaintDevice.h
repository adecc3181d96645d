#pragma once
#include <cstdint>

#include "Framework/Graphics/Geometry.h"

namespace Marl::Graphics {

// An abstract 32-bit surface: rows of Width pixels, top row first.
class PaintDevice {
public:
    virtual ~PaintDevice() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Format() const = 0;
    virtual std::uint32_t* Pixels() = 0;
    virtual const std::uint32_t* Pixels() const = 0;
    virtual bool IsNull() const = 0;
    // The surface a painter made on this device draws into; a widget answers
    // its back buffer.
    virtual PaintDevice* DrawingSurface() { return this; }

    Point GetSize() const { return {Width(), Height()}; }
    Rect GetBounds() const { return {0, 0, Width(), Height()}; }
};

}  // namespace Marl::Graphics
