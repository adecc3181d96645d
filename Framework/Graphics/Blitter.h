#pragma once

#include "Framework/Graphics/DrawOptions.h"
#include "Framework/Graphics/PaintDevice.h"

// Copies, mirrors, scales and rotates rectangles between premultiplied
// (format 7) devices, combining every written pixel through the options'
// blend mode. Each answers whether anything was drawn. Every read stays
// inside the source device and every write inside the target, whatever
// rectangles the caller passes.
namespace Marl::Graphics {

// Equal sizes: the source rectangle is {point, point + destination size}.
bool Blit(PaintDevice* target, Rect destination, PaintDevice* source, Point sourcePoint,
          const DrawOptions& options);

// The source rectangle stretched over the destination by the scale mode.
bool ScaledBlit(PaintDevice* target, Rect destination, PaintDevice* source, Rect sourceRect,
                const DrawOptions& options);

// The source rectangle turned by angle degrees about pivot (relative to the
// rectangle) and scaled, the pivot landing on targetPoint, inside clip.
bool RotatedBlit(PaintDevice* target, Rect clip, Point targetPoint, PaintDevice* source, Rect sourceRect,
                 Point pivot, const DrawOptions& options, double angle, double scale);

}  // namespace Marl::Graphics
