#pragma once

#include "Framework/Graphics/DrawOptions.h"
#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/PaintDevice.h"

namespace Marl::Graphics {

// A drawing context for one draw pass on one premultiplied target. Each
// drawing call answers the painter, or null when nothing was drawn.
class Painter {
public:
    // A widget is painted through its back buffer (its DrawingSurface).
    explicit Painter(PaintDevice* device);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool IsValid() const { return valid_; }
    PaintDevice* Target() const { return target_; }

    // The source rectangle, mirrored as the flip flags say, at its own size.
    Painter* DrawImage(Point destination, PaintDevice* source, Rect sourceRect);
    // The source rectangle stretched over the destination (scale mode 0 is bilinear here).
    Painter* DrawImageScaled(Rect destination, PaintDevice* source, Rect sourceRect);
    // Turned about pivot by angle degrees and scaled (0 or less means 1),
    // the pivot landing on targetPoint, inside clip.
    Painter* DrawImageRotated(Rect clip, Point targetPoint, PaintDevice* source, Rect sourceRect, Point pivot,
                              double angle, double scale);

    DrawOptions options;
    // What glyph text drawn with this painter uses; 14 points, black, the default face.
    FontDescription font;

private:
    PaintDevice* target_ = nullptr;
    bool valid_ = false;
};

}  // namespace Marl::Graphics
