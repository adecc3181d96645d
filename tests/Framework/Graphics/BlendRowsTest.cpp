// The row forms of replace and source-over against the plain per-pixel
// formulas: every opacity, alpha pair and colour pair, and rows of runs at
// any offset, length and direction.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

#include "BlendReference.h"
#include "Framework/Graphics/BlendMode.h"

using namespace Marl::Graphics;
using BlendReference::Hash;
using BlendReference::Pack;
using u32 = std::uint32_t;

namespace {

// A colour for a pixel of alpha a: validly premultiplied, black, or any bytes.
u32 ColourFor(u32 a, u32 h) {
    switch (h & 3) {
        case 0: return a == 0 ? 0 : Pack(0, (h >> 8) % (a + 1), (h >> 16) % (a + 1), (h >> 24) % (a + 1));
        case 1: return 0;
        default: return h & 0x00FFFFFF;
    }
}

// The row drawn forwards and mirrored, each compared with expected; false
// after the first difference, so that a fault reports once.
bool RowMatches(int mode, const std::vector<u32>& dst, const std::vector<u32>& src, int op,
                const std::vector<u32>& expected, const char* what) {
    int count = static_cast<int>(src.size());
    std::vector<u32> forward = dst;
    BlendRowFunction(mode)(forward.data(), 1, src.data(), count, op);
    std::vector<u32> backward(dst.rbegin(), dst.rend());
    BlendRowFunction(mode)(backward.data() + count - 1, -1, src.data(), count, op);
    for (int i = 0; i < count; ++i) {
        u32 mirrored = backward[count - 1 - i];
        if (forward[i] != expected[i] || mirrored != expected[i]) {
            ADD_FAILURE() << what << ": mode " << mode << " op " << op << std::hex << " d " << dst[i] << " s "
                          << src[i] << " expected " << expected[i] << " forward " << forward[i] << " mirrored "
                          << mirrored;
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(BlendRows, SourceOverMatchesTheReferenceForEveryOpacityAndPairOfAlphas) {
    std::vector<u32> src(256), dst(256), expected(256);
    for (int op = 0; op <= 255; ++op)
        for (u32 sa = 0; sa < 256; ++sa) {
            for (u32 da = 0; da < 256; ++da) {
                u32 h = Hash(u32(op) << 16 | sa << 8 | da);
                src[da] = sa << 24 | ColourFor(sa, h);
                dst[da] = da << 24 | ColourFor(da, Hash(h));
                expected[da] = BlendReference::Over(dst[da], src[da], op);
            }
            if (!RowMatches(BlendMode::SourceOver, dst, src, op, expected, "alphas")) return;
        }
}

// Channels do not mix, so each pair of colour bytes is tried in every
// channel, under every source alpha, at a few opacities and target alphas.
TEST(BlendRows, SourceOverMatchesTheReferenceForEveryPairOfColours) {
    struct Case {
        int op;
        u32 da;
    } cases[] = {{255, 255}, {255, 128}, {255, 1}, {254, 255}, {128, 200}, {1, 90}};
    std::vector<u32> src(256), dst(256), expected(256);
    for (const Case& c : cases)
        for (u32 sa = 0; sa < 256; ++sa)
            for (u32 sc = 0; sc < 256; ++sc) {
                for (u32 dc = 0; dc < 256; ++dc) {
                    src[dc] = Pack(sa, sc, 255 - sc, sc ^ 0x5A);
                    dst[dc] = Pack(c.da, dc, dc ^ 0xA5, 255 - dc);
                    expected[dc] = BlendReference::Over(dst[dc], src[dc], c.op);
                }
                if (!RowMatches(BlendMode::SourceOver, dst, src, c.op, expected, "colours")) return;
            }
}

TEST(BlendRows, ReplaceMatchesTheReferenceForEveryOpacityAlphaAndColour) {
    std::vector<u32> src(256), dst(256), expected(256);
    for (int mode : {0, BlendMode::Replace})
        for (int op = 0; op <= 255; ++op)
            for (u32 sa = 0; sa < 256; ++sa) {
                for (u32 sc = 0; sc < 256; ++sc) {
                    src[sc] = Pack(sa, sc, 255 - sc, sc * 7);
                    dst[sc] = Hash(sc ^ sa << 8);
                    expected[sc] = BlendReference::Replace(src[sc], op);
                }
                if (!RowMatches(mode, dst, src, op, expected, "replace")) return;
            }
}

// Rows made of runs (opaque, empty, soft, alpha 0 with colour, edge values,
// any bytes) over targets of such runs, at every offset from a 16-byte
// boundary and lengths around the widths that the rows take at once;
// nothing outside the row is written.
TEST(BlendRows, RowsOfRunsMatchTheReferenceAtAnyOffsetLengthAndDirection) {
    u32 seed = 7;
    auto next = [&seed] { return seed = Hash(seed + 0x9E3779B9u); };
    // Values on the edges of alpha 0 and of the sign bit.
    const u32 edges[] = {0x00FFFFFF, 0x00000001, 0x01000000, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0xFF000000};
    auto pixel = [&](int kind) -> u32 {
        u32 h = next(), a = h >> 24;
        switch (kind) {
            case 0: return 0xFF000000u | (h & 0x00FFFFFF);
            case 1: return 0;
            case 2: return a << 24 | ColourFor(a, next() & ~3u);
            case 3: return h & 0x00FFFFFF;
            case 4: return edges[h % std::size(edges)];
            default: return h;
        }
    };
    auto runs = [&](std::vector<u32>& row, int offset, int count) {
        for (int i = 0; i < count;) {
            int kind = next() % 6;
            int length = 1 + next() % 20;
            for (int j = 0; j < length && i < count; ++j, ++i) row[offset + i] = pixel(kind);
        }
    };
    const u32 guard = 0xDEADBEEF;
    // Callers keep op to 0..255; the rows take any int as the pixel forms do.
    const int ops[] = {0, 1, 127, 128, 254, 255, -1, 256, INT_MIN, INT_MAX};
    for (int round = 0; round < 20000; ++round) {
        int count = next() % 80;
        int offset = 4 + next() % 4;
        int mode = next() % 2 ? BlendMode::SourceOver : BlendMode::Replace;
        int op = next() % 4 ? ops[next() % std::size(ops)] : int(next() % 256);
        int step = next() % 2 ? 1 : -1;
        std::vector<u32> src(count + 8), dst(count + 12, guard);
        int sourceOffset = next() % 4;
        runs(src, sourceOffset, count);
        runs(dst, offset, count);
        const u32* from = src.data() + sourceOffset;
        std::vector<u32> expected = dst;
        for (int i = 0; i < count; ++i) {
            int at = step > 0 ? offset + i : offset + count - 1 - i;
            expected[at] = BlendReference::Blend(mode, dst[at], from[i], op);
        }
        u32* start = dst.data() + (step > 0 ? offset : offset + count - 1);
        BlendRowFunction(mode)(start, step, from, count, op);
        ASSERT_EQ(dst, expected) << "round " << round << " mode " << mode << " op " << op << " step " << step
                                 << " count " << count << " offset " << offset;
    }
}
