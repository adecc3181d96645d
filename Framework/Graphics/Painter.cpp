/*
 * Draws images by passing the painter's options to one of three blits: a plain copy, a stretch or
 * a rotation. The constructor settles the target surface and whether it is valid, and each drawing
 * call gives up at once when it is not.
 */
#include "Framework/Graphics/Painter.h"

#include "Framework/Graphics/Blitter.h"

namespace Marl::Graphics {

namespace {

// The system DPI is fixed for the session, so the default font is measured
// once rather than with a screen device context in every draw pass.
const FontDescription& DefaultFont() {
    static const FontDescription font(14, L"", 0xFF000000, GlyphFormatGray8, false);
    return font;
}

}  // namespace

Painter::Painter(PaintDevice* device) : font(DefaultFont()) {
    target_ = device ? device->DrawingSurface() : nullptr;
    valid_ = target_ && !target_->IsNull();
}

Painter::~Painter() {
    target_ = nullptr;
    valid_ = false;
}

Painter* Painter::DrawImage(Point destination, PaintDevice* source, Rect sourceRect) {
    if (!valid_ || sourceRect.IsEmpty()) return nullptr;
    // The destination takes its size from the source rectangle: a 10 by 5 source at (3, 4) covers
    // (3, 4) to (13, 9).
    Rect d{destination.x, destination.y, destination.x + sourceRect.right - sourceRect.left,
           destination.y + sourceRect.bottom - sourceRect.top};
    // Changed on a copy, so the caller's scale mode survives for later calls.
    DrawOptions copy = options;
    copy.scaleMode = ScaleMode::Copy;
    return Blit(target_, d, source, sourceRect.TopLeft(), copy) ? this : nullptr;
}

Painter* Painter::DrawImageScaled(Rect destination, PaintDevice* source, Rect sourceRect) {
    if (!valid_) return nullptr;
    // Equal sizes need no stretching; DrawImage makes its own test for an empty rectangle.
    if (destination.GetSize() == sourceRect.GetSize()) return DrawImage(destination.TopLeft(), source, sourceRect);
    if (destination.IsEmpty() || sourceRect.IsEmpty()) return nullptr;
    DrawOptions scaled = options;
    if (scaled.scaleMode == ScaleMode::Copy) scaled.scaleMode = ScaleMode::Bilinear;
    return ScaledBlit(target_, destination, source, sourceRect, scaled) ? this : nullptr;
}

Painter* Painter::DrawImageRotated(Rect clip, Point targetPoint, PaintDevice* source, Rect sourceRect, Point pivot,
                                   double angle, double scale) {
    if (!valid_) return nullptr;
    return RotatedBlit(target_, clip, targetPoint, source, sourceRect, pivot, options, angle, scale) ? this : nullptr;
}

}  // namespace Marl::Graphics
