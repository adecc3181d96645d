/*
 * Tests DrawImageRotated, which turns and scales a source about a pivot. The arguments are a clip
 * rectangle, the point p where the pivot lands, the source and its rectangle, the pivot q, the
 * angle in degrees and the scale. Tests derive which source pixel a target pixel must show and
 * compare coded values; where that position falls outside the source, the target stays empty.
 */
#include <gtest/gtest.h>

#include "Framework/Graphics/Painter.h"
#include "PainterFixture.h"

using namespace Marl::Graphics;
using namespace PainterFixture;

namespace {

// Target (x, y) of a 6 x 6 target after drawing a coded 4 x 4 source.
std::unique_ptr<Image32> Rotated(double angle, double scale, int mode, Point p, Point q) {
    auto source = MakeCoded(4, 4);
    auto target = MakeEmpty(6, 6);
    Painter painter(target.get());
    painter.options.scaleMode = mode;
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_NE(painter.DrawImageRotated(target->GetBounds(), p, source.get(), {0, 0, 4, 4}, q, angle, scale), nullptr);
    return target;
}

// Both images must have the same size, as the bounds come from the first.
bool Same(const Image32& a, const Image32& b) {
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        if (a.Pixels()[i] != b.Pixels()[i]) return false;
    return true;
}

}  // namespace

TEST(RotatedDraw, ZeroDegreesPutsThePivotOnTheTargetPoint) {
    for (int mode : {ScaleMode::Nearest, ScaleMode::Bilinear}) {
        auto target = Rotated(0, 1, mode, {3, 2}, {1, 1});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // Target point p shows source pixel q: at (3, 2) this gives (1, 1).
                int sx = x - 3 + 1, sy = y - 2 + 1;
                bool inside = sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
                EXPECT_EQ(At(*target, x, y), inside ? Coded(sx, sy) : 0u) << mode << " at " << x << "," << y;
            }
    }
}

TEST(RotatedDraw, FullTurnsAndBadScalesMatchTheUnturnedImage) {
    auto plain = Rotated(0, 1, ScaleMode::Nearest, {3, 2}, {1, 1});
    // Whole turns change nothing, and a scale of zero or less is treated as 1.
    struct Case {
        double angle, scale;
    } cases[] = {{360, 1}, {-360, 1}, {720, 1}, {0, 0}, {0, -2}, {360, -1}};
    for (const Case& c : cases)
        EXPECT_TRUE(Same(*Rotated(c.angle, c.scale, ScaleMode::Nearest, {3, 2}, {1, 1}), *plain))
            << c.angle << " " << c.scale;
}

TEST(RotatedDraw, QuarterTurn) {
    // At 90 degrees target (k, m) takes source (q.x + p.y - m, q.y + k - p.x).
    auto target = Rotated(90, 1, ScaleMode::Nearest, {0, 3}, {0, 0});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // With p = (0, 3) and q = (0, 0), target (0, 3) shows source (0, 0), and target (0, 0)
            // shows source (3, 0).
            int sx = 3 - y, sy = x;
            bool inside = sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
            EXPECT_EQ(At(*target, x, y), inside ? Coded(sx, sy) : 0u) << x << "," << y;
        }
}

TEST(RotatedDraw, DoubleScaleHalvesTheSourceSteps) {
    auto target = Rotated(0, 2, ScaleMode::Nearest, {0, 0}, {0, 0});
    // Target column 5 takes source column 2, so the enlarged source covers the whole target.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(At(*target, x, y), Coded(x / 2, y / 2)) << x << "," << y;
}

TEST(RotatedDraw, SourceRectangleBeyondTheSourceReadsOnlyInsideIt) {
    auto source = MakeCoded(2, 2);
    auto target = MakeEmpty(4, 4);
    Painter painter(target.get());
    painter.options.scaleMode = ScaleMode::Bilinear;
    // The rectangle claims 4 x 4 pixels of a 2 x 2 source. Even with bilinear sampling the
    // existing edge pixels must come out unblended.
    ASSERT_NE(painter.DrawImageRotated(target->GetBounds(), {0, 0}, source.get(), {0, 0, 4, 4}, {0, 0}, 0, 1), nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(*target, x, y), x < 2 && y < 2 ? Coded(x, y) : 0u);
}

TEST(RotatedDraw, ClipOutsideTheTargetIsSkipped) {
    auto source = MakeCoded(4, 4);
    auto target = MakeEmpty(3, 3);
    Painter painter(target.get());
    painter.options.scaleMode = ScaleMode::Nearest;
    ASSERT_NE(painter.DrawImageRotated({-1, -1, 5, 5}, {1, 1}, source.get(), {0, 0, 4, 4}, {0, 0}, 0, 1), nullptr);
    // The clip's own corner is the origin of k and m: target (0, 0) is k = m = 1.
    EXPECT_EQ(At(*target, 0, 0), Coded(0, 0));
    // Here k = m = 3, and 3 - 1 = 2 past the pivot.
    EXPECT_EQ(At(*target, 2, 2), Coded(2, 2));
}
