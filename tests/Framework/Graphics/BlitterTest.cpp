// Equal-size drawing of replace and source-over, pixel for pixel against
// the plain formulas, wherever the rectangles are cut by either device.
#include "Framework/Graphics/Blitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "BlendReference.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"

using namespace Marl::Graphics;
using BlendReference::Hash;
using u32 = std::uint32_t;

namespace {

// A premultiplied image of bands: opaque, empty and soft columns in runs,
// with a few pixels that are not validly premultiplied.
std::unique_ptr<Image32> Banded(int w, int h, u32 seed) {
    auto image = std::make_unique<Image32>(w, h);
    // Called before the pixels are written, so the values stored below stay as they are, the
    // invalid ones too.
    image->Buffer()->Premultiply();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The band is hashed from x / 5 and y / 3, so blocks of 5 by 3 pixels share one kind
            // and rows hold runs to draw.
            u32 band = Hash(seed + u32(x / 5) * 31 + u32(y / 3)) % 4;
            u32 r = Hash(seed ^ u32(y * w + x) * 2654435761u);
            u32 a = r >> 24;
            // The remainder by a + 1 keeps each soft colour byte at or below its alpha; alpha 0
            // gives colour 0.
            u32 p = band == 0 ? 0xFF000000u | (r & 0xFFFFFF)
                  : band == 1 ? 0u
                  : band == 2 ? BlendReference::Pack(a, (r >> 16) % (a + 1), (r >> 8) % (a + 1), r % (a + 1))
                              : r;
            image->Pixels()[y * w + x] = p;
        }
    return image;
}

}  // namespace

TEST(Blitter, EqualSizeDrawingMatchesTheReferenceWhereverItIsCut) {
    u32 seed = 99;
    auto next = [&seed] { return seed = Hash(seed + 0x9E3779B9u); };
    auto between = [&next](int lo, int hi) { return lo + int(next() % u32(hi - lo + 1)); };
    for (int round = 0; round < 6000; ++round) {
        int sw = between(1, 37), sh = between(1, 9), tw = between(1, 41), th = between(1, 9);
        auto source = Banded(sw, sh, next());
        auto target = Banded(tw, th, next());
        // The source rectangle may start up to 4 pixels left of the image and 3 above it, and may
        // end past its far edges.
        Rect from{between(-4, sw - 1), between(-3, sh - 1), 0, 0};
        from.right = from.left + between(1, sw + 6);
        from.bottom = from.top + between(1, sh + 4);
        // With a width of 10 and a target 20 wide, x runs from -10 to 20; at both ends nothing of
        // the rectangle is on the target.
        Point at{between(from.left - from.right, tw), between(from.top - from.bottom, th)};
        DrawOptions options;
        options.flip = static_cast<std::uint8_t>(next() % 4);
        options.blendMode = next() % 2 ? BlendMode::SourceOver : BlendMode::Replace;
        const int ops[] = {0, 1, 128, 254, 255, 255};
        int op = ops[next() % 6];
        // The half step puts the value between two bytes: 128 becomes 128.5 / 255. For 255 it is
        // slightly above 1 and must still give 255.
        options.opacity = (op + 0.5) / 255.0;
        ASSERT_EQ(OpacityByte(options.opacity), op);

        // Copied before the painter runs, since the reference needs the old target pixels as its
        // background.
        std::vector<u32> expected(target->Pixels(), target->Pixels() + tw * th);
        int w = from.right - from.left, h = from.bottom - from.top;
        for (int y = std::max(at.y, 0); y < std::min(at.y + h, th); ++y)
            for (int x = std::max(at.x, 0); x < std::min(at.x + w, tw); ++x) {
                int k = x - at.x, m = y - at.y;
                // A flip mirrors within the from rectangle, not within the image: at a width of 4,
                // k = 0 reads column from.left + 3.
                int sx = from.left + (options.flip & Flip::Horizontal ? w - 1 - k : k);
                int sy = from.top + (options.flip & Flip::Vertical ? h - 1 - m : m);
                // Where the rectangle leaves the source, the target keeps its old pixel.
                if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
                u32 s = source->Pixels()[sy * sw + sx];
                u32& d = expected[y * tw + x];
                d = BlendReference::Blend(options.blendMode, d, s, op);
            }

        Painter painter(target.get());
        painter.options = options;
        painter.DrawImage(at, source.get(), from);
        // The whole target is compared, so a write outside the drawn area fails too.
        ASSERT_EQ(std::vector<u32>(target->Pixels(), target->Pixels() + tw * th), expected)
            << "round " << round << " source " << sw << "x" << sh << " target " << tw << "x" << th << " from "
            << from.left << "," << from.top << " " << w << "x" << h << " at " << at.x << "," << at.y << " flip "
            << int(options.flip) << " mode " << options.blendMode << " op " << op;
    }
}
