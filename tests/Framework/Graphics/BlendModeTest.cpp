/*
 * Pins the exact results of the blend functions, which combine a target pixel, a source pixel and
 * an opacity from 0 to 255 into a new 32-bit pixel with alpha in the top byte. Hand-worked tables
 * go through CheckPixels, which tries the pixel function and the row function of a mode on the
 * same input. The last test then holds the row functions to the pixel functions on generated rows,
 * so a change to the arithmetic must be made in both forms.
 */
#include "Framework/Graphics/BlendMode.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Marl::Graphics;

namespace {

// Multiplying by 0x010101 copies the value into all three colour channels: 0x80 becomes 0x808080.
// The value must stay within 0 to 255, or it would carry into the next channel.
std::uint32_t Grey(int alpha, int v) { return (std::uint32_t(alpha) << 24) | std::uint32_t(v) * 0x010101u; }

struct PixelCase {
    int mode;
    std::uint32_t d, s;
    int op;
    std::uint32_t expected;
};

void CheckPixels(const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        EXPECT_EQ(BlendFunction(c.mode)(c.d, c.s, c.op), c.expected)
            << "mode " << c.mode << std::hex << " d " << c.d << " s " << c.s << std::dec << " op " << c.op;
        // The row function blends in place, so it works on a copy of the target. A row of one
        // pixel must give the same result as the single call.
        std::uint32_t row = c.d;
        BlendRowFunction(c.mode)(&row, 1, &c.s, 1, c.op);
        EXPECT_EQ(row, c.expected) << "row of mode " << c.mode;
    }
}

}  // namespace

// Opacity first scales alpha to c = ((op + 1) x alpha) >> 8, and colour is then multiplied by c
// and shifted by 8. Op 255 has to bypass this: for 0x80402010 it would turn red into (64 x 128) >>
// 8 = 32 instead of leaving 64.
TEST(BlendMode, ReplaceScalesColourByTheNewAlpha) {
    CheckPixels({
        {1, 0xFF112233, 0x80402010, 255, 0x80402010},  // op 255: the source bit for bit
        {1, 0xFF112233, 0x80402010, 0, 0x00000000},
        {1, 0xFF112233, 0xFF204060, 127, 0x7F0F1F2F},  // alpha (128 x 255) >> 8, R (32 x 127) >> 8
        {1, 0xFF112233, 0x80808080, 128, 0x40202020},  // c = (129 x 128) >> 8 = 64
        {1, 0xFF112233, 0x01010101, 100, 0x00000000},  // c = 0
        {0, 0xFF112233, 0xFF204060, 127, 0x7F0F1F2F},
    });
}

// The target is weighted by what the source alpha leaves of 256 and the source colour is added as
// it stands, since it is already multiplied by its alpha. A target with alpha 0 counts as empty
// even when its colour bits are set, as in 0x00FFFFFF.
TEST(BlendMode, SourceOverTable) {
    CheckPixels({
        {2, 0x80404040, 0xFF112233, 255, 0xFF112233},  // opaque source unchanged
        {2, 0x00000000, 0x80402010, 255, 0x80402010},  // empty target: the source
        {2, 0x00FFFFFF, 0x80402010, 255, 0x80402010},
        {2, 0x00000000, 0xFF204060, 127, 0x7F0F1F2F},  // empty target: the scaled source
        {2, 0x80402010, 0x00000000, 255, 0x80402010},  // transparent source keeps the target
        {2, 0x00402010, 0x00000000, 255, 0x00000000},  // ... unless the target's alpha is 0
        {2, 0x80402010, 0xFF204060, 0, 0x80402010},    // op 0 draws nothing
        {2, 0xFF804020, 0x80400000, 255, 0xFF802010},  // 64 + (128 x 128) >> 8 = 128
        {2, 0x80808080, 0x80404040, 255, 0xC0808080},  // alpha 128 + 128 - 64
    });
    // The direct function takes no opacity and must agree with mode 2 at op 255.
    EXPECT_EQ(SourceOver(0xFF804020, 0x80400000), 0xFF802010u);
}

// With an opaque source at op 255 and an opaque target, each channel is f(d, s) itself.
TEST(BlendMode, ChannelFunctionsTable) {
    // Fractions are cut off: mode 4 gives 128 x 128 / 255 = 64.25, so 64, and mode 25 gives 100 x
    // 255 / 200 = 127.5, so 127. Rows with 0 or 255 cover divisors that would become zero: mode 25
    // with source 0 answers 255, mode 5 with source 0 answers 0.
    struct Case {
        int mode, d, s, f;
    } cases[] = {
        {3, 100, 200, 200},
        {4, 128, 128, 64},     {4, 255, 255, 255}, {4, 0, 200, 0},
        {5, 200, 100, 115},    {5, 0, 10, 0},      {5, 200, 0, 0},
        {6, 200, 100, 45},     {6, 100, 100, 0},
        {7, 200, 100, 100},    {9, 200, 100, 200},
        {11, 0, 255, 255},     {11, 100, 155, 255}, {11, 50, 155, 127},
        {12, 200, 100, 255},   {12, 50, 60, 110},  {13, 200, 100, 255}, {13, 50, 60, 110},
        {14, 255, 255, 255},   {14, 100, 50, 130},
        {15, 128, 0, 1},       {15, 100, 200, 156}, {15, 200, 100, 188},
        {16, 100, 50, 63},     {16, 100, 200, 134}, {16, 0, 200, 0},
        {17, 0, 255, 255},     {17, 200, 100, 156},
        {18, 200, 100, 185},   {18, 100, 200, 231}, {18, 100, 0, 0}, {18, 100, 255, 255},
        {19, 100, 100, 45},    {19, 50, 100, 0},   {19, 100, 200, 245},
        {20, 100, 40, 80},     {20, 100, 200, 145},
        {21, 200, 100, 255},   {21, 100, 100, 0},
        {22, 100, 200, 100},   {22, 200, 100, 100},
        {23, 100, 200, 143},
        {24, 200, 100, 100},   {24, 100, 200, 0},
        {25, 100, 0, 255},     {25, 100, 200, 127}, {25, 200, 100, 255},
        {26, 0xF0, 0x3C, 0x30}, {27, 0xF0, 0x3C, 0xFC}, {28, 0xF0, 0x3C, 0xCC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendFunction(c.mode)(Grey(255, c.d), Grey(255, c.s), 255), Grey(255, c.f))
            << "mode " << c.mode << " d " << c.d << " s " << c.s;
}

// From mode 3 on, a channel moves from d toward f(d, s) by e / 255, where e is the source alpha
// scaled by the opacity. In the last case f is 128 and e is 128, so 64 goes up by 64 x 128 / 255 =
// 32 to 96, or 0x60.
TEST(BlendMode, ChannelBlendsStepByTheScaledSourceAlpha) {
    CheckPixels({
        {3, 0xFF000000, 0x80808080, 255, 0xFF404040},  // e = 128: 128 x 128 / 255
        {3, 0xFF000000, 0x80808080, 127, 0xFF202020},  // e = (128 x 128) >> 8 = 64
        {3, 0x12345678, 0x00000000, 255, 0x12345678},  // e = 0 keeps the target
        {3, 0x12345678, 0xFF808080, 0, 0x12345678},    // op 0: e = 255 >> 8 = 0
        {4, 0xFF804020, 0xFF808080, 255, 0xFF402010},
        {9, 0x80404040, 0x80808080, 255, 0xC0606060},  // alpha 128 + 128 - 64; 64 + 128 x 64 / 255
    });
}

// Clearing takes the alpha as well: the source here is opaque, so the usual alpha sum would have
// left 255 over a black colour.
TEST(BlendMode, MultiplyClearsAnEmptyTargetWhileLightenRaisesItsAlpha) {
    CheckPixels({
        {4, 0x00000000, 0xFF808080, 255, 0x00000000},
        {9, 0x00000000, 0xFF808080, 255, 0xFF808080},
        {9, 0x00000000, 0xFF808080, 127, 0x7F3F3F3F},  // e = 127, 127 x 128 / 255 = 63
    });
}

TEST(BlendMode, WhichModesClearAFullyTransparentTarget) {
    // Indexed by mode number. The loop starts at 3 and skips modes 8 and 18, so the entries for 0,
    // 1, 2, 8 and 18 are not read.
    const bool clears[BlendMode::Count] = {
        false, false, false, false, true,  true,  true,  true,  false, false,
        false, true,  false, false, false, true,  true,  false, false, false,
        false, true,  false, false, true,  true,  true,  false, false};
    for (int mode = 3; mode < BlendMode::Count; ++mode) {
        // Darker colour takes the empty target itself as its source.
        if (mode == BlendMode::VividLight || mode == BlendMode::DarkerColour) continue;
        // d = 0 against s = 200 leaves every kept mode a non-zero alpha.
        std::uint32_t out = BlendFunction(mode)(0x00000000, Grey(255, 200), 255);
        EXPECT_EQ(out == 0, clears[mode]) << "mode " << mode;
    }
    // Vivid light clears only when the blended colour is black as well.
    EXPECT_EQ(BlendFunction(18)(0x00000000, Grey(255, 128), 255), 0u);
    EXPECT_EQ(BlendFunction(18)(0x00000000, Grey(255, 255), 255), 0xFFFFFFFFu);
    // A target alpha of 1 is enough to count as not empty: the colour is still black, but the
    // pixel is kept and its alpha rises to 255.
    EXPECT_EQ(BlendFunction(18)(Grey(1, 0), Grey(255, 128), 255), 0xFF000000u);
}

// The colours are compared by the sum of their channels, 16 + 32 + 48 = 96 against 3 x 128 = 384
// in the first case, and one pixel wins as a whole. The last two cases show the difference from a
// channel-wise choice, which would mix them into 0x300030 or black.
TEST(BlendMode, DarkerAndLighterColourPickAWholePixel) {
    CheckPixels({
        {8, 0xFF102030, 0xFF808080, 255, 0xFF102030},   // the target is darker: it becomes the source
        {8, 0xFF808080, 0xFF102030, 255, 0xFF102030},
        {8, 0x80102030, 0xFF808080, 255, 0xC0102030},   // the chosen pixel's alpha drives the step
        {10, 0xFF102030, 0xFF808080, 255, 0xFF808080},
        {10, 0xFF808080, 0xFF102030, 255, 0xFF808080},
        {10, 0xFF300000, 0xFF000030, 255, 0xFF000030},  // equal sums keep the source
        {8, 0xFF300000, 0xFF000030, 255, 0xFF000030},
    });
}

TEST(BlendMode, ModesTwelveAndThirteenAreAlike) {
    std::uint32_t samples[] = {0x00000000, 0xFFFFFFFF, 0x80402010, 0xFF00FF00, 0x7F7F3F1F, 0x01010101, 0xC0A08060};
    for (std::uint32_t d : samples)
        for (std::uint32_t s : samples)
            for (int op : {0, 1, 127, 200, 255})
                EXPECT_EQ(BlendFunction(12)(d, s, op), BlendFunction(13)(d, s, op));
}

TEST(BlendMode, UnknownModesActAsReplace) {
    std::uint32_t samples[] = {0x00000000, 0xFFFFFFFF, 0x80402010, 0xFF204060};
    // Covers mode 0, negative numbers and numbers past 28, the highest mode in the tables above,
    // so the lookup must check both ends of its range.
    for (int mode : {0, 29, -1, 1000, -1000})
        for (std::uint32_t d : samples)
            for (std::uint32_t s : samples)
                for (int op : {0, 127, 255}) {
                    EXPECT_EQ(BlendFunction(mode)(d, s, op), BlendFunction(1)(d, s, op)) << mode;
                    // Compares the functions themselves: an unknown mode has to get the very row
                    // function of mode 1.
                    EXPECT_EQ(BlendRowFunction(mode), BlendRowFunction(1));
                }
}

TEST(BlendMode, RowsFollowTheirStep) {
    std::uint32_t dst[3] = {0xFF000000, 0xFF000000, 0xFF000000};
    const std::uint32_t src[2] = {0xFF111111, 0xFF222222};
    // The target starts at its last pixel and walks backward while the source is read forward. Two
    // pixels are written, so dst[0] must stay as it was.
    BlendRowFunction(2)(dst + 2, -1, src, 2, 255);
    EXPECT_EQ(dst[2], 0xFF111111u);
    EXPECT_EQ(dst[1], 0xFF222222u);
    EXPECT_EQ(dst[0], 0xFF000000u);
}

// The row forms (some work on several pixels at once) must match the pixel
// functions bit for bit, also on pixels that are not validly premultiplied.
TEST(BlendMode, RowsMatchThePixelFunctionsOnAnyInput) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The shifts bind tighter than the exclusive or. Mixing high bits into the low ones
        // matters because the low bits of such a generator repeat quickly, and the remainders
        // below depend on them.
        return seed >> 8 ^ seed << 13;
    };
    const std::uint32_t specials[] = {0x00000000, 0xFF000000, 0xFFFFFFFF, 0x00FFFFFF, 0x80808080, 0x01010101, 0xFE000000};
    for (int mode = 0; mode < BlendMode::Count; ++mode)
        for (int op : {0, 64, 128, 254, 255})
            for (int count : {1, 3, 4, 7, 16, 33, 64}) {
                std::vector<std::uint32_t> src(count), dst(count);
                for (int i = 0; i < count; ++i) {
                    std::uint32_t a = next(), b = next();
                    // About one pixel in three is replaced by an edge value, such as empty, opaque
                    // or nearly opaque; the others may have colours larger than their alpha.
                    src[i] = (a % 3 == 0) ? specials[a % std::size(specials)] : a;
                    dst[i] = (b % 3 == 0) ? specials[b % std::size(specials)] : b;
                }
                if (count == 16) std::fill(src.begin(), src.begin() + 8, 0xFF123456u);  // an opaque run
                if (count == 64) {
                    std::fill(src.begin() + 8, src.begin() + 24, 0xFF654321u);  // opaque eights
                    std::fill(src.begin() + 32, src.begin() + 48, 0u);         // empty eights
                    // Pixel 20 lies inside the opaque run from 8 to 23 and has alpha 254. A row
                    // function that takes a group for opaque without looking at all its pixels
                    // would differ here.
                    src[20] = 0xFE000000u;
                }
                // A length of 33 also leaves one pixel over after groups of four or eight, so the
                // tail is tested too.
                if (count == 33) {
                    std::fill(src.begin(), src.begin() + 8, 0u);  // an empty run
                    for (int i = 8; i < 24; ++i) dst[i] |= 0xFF000000u;  // over an opaque target
                }
                std::vector<std::uint32_t> expected(count);
                // Worked out from the untouched target before any row is blended.
                for (int i = 0; i < count; ++i) expected[i] = BlendFunction(mode)(dst[i], src[i], op);
                std::vector<std::uint32_t> forward = dst;
                BlendRowFunction(mode)(forward.data(), 1, src.data(), count, op);
                EXPECT_EQ(forward, expected) << "mode " << mode << " op " << op << " count " << count;
                // The target is reversed and walked from its end, so source pixel i meets the same
                // target pixel as before: with three pixels, src[0] meets backward[2], which is
                // dst[0]. Reversing the result again must give the same expected row.
                std::vector<std::uint32_t> backward(dst.rbegin(), dst.rend());
                BlendRowFunction(mode)(backward.data() + count - 1, -1, src.data(), count, op);
                EXPECT_EQ(std::vector<std::uint32_t>(backward.rbegin(), backward.rend()), expected) << "mirrored";
            }
}
