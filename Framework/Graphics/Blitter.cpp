/*
 * Draws by walking target pixels and working out which source pixel each one shows, so turning or
 * enlarging leaves no holes. Equal-size blits clip both axes first and blend rows straight from
 * the source. Scaled ones list the source position of the visible columns once, then build each
 * scaled row in a buffer and blend it. Rotated ones step through the source by fixed amounts and
 * blend pixel by pixel. Positions are 16.16 fixed point in 64 bits, and a view of the source
 * rectangle tells which of them lie on the device.
 */
#include "Framework/Graphics/Blitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Framework/Graphics/PixelFormat.h"
#include "Framework/Graphics/PixelWalker.h"

namespace Marl::Graphics {

namespace {

using u32 = std::uint32_t;
using i64 = std::int64_t;

// The blend functions expect premultiplied pixels, so a device of another format is refused here.
bool Drawable(const PaintDevice* d) { return d && d->Format() == FormatPremultiplied32 && !d->IsNull(); }

// One axis of an equal-size blit: the target range [a, b) and the source
// index p of its first visited pixel, cut to both devices.
bool ClipAxis(i64 a, i64 b, i64 p, bool mirror, i64 targetSize, i64 sourceSize, int& outA, int& outB, int& outP) {
    i64 lo = std::max<i64>(a, 0);
    i64 hi = std::min<i64>(b, targetSize);
    i64 first;
    if (!mirror) {
        // Target x reads source p + (x - a), and keeping that index within the source gives both
        // limits. For a = -3 and p = 0 the first visible pixel is 0 and reads source 3.
        lo = std::max(lo, a - p);
        hi = std::min(hi, a - p + sourceSize);
        first = p + (lo - a);
    } else {
        // Mirrored, target x reads p + (b - 1 - x), so the walk starts at hi - 1. With b = 10, p =
        // 0 and a target 8 wide it starts at 7 and reads source 2.
        lo = std::max(lo, b + p - sourceSize);
        hi = std::min(hi, b + p);
        first = p + (b - hi);
    }
    if (lo >= hi) return false;
    outA = static_cast<int>(lo);
    outB = static_cast<int>(hi);
    outP = static_cast<int>(first);
    return true;
}

// The part of a source rectangle that lies on its device, relative to the rectangle.
struct SourceView {
    // A rectangle from -5, 20 wide, on a device 10 wide holds x 5 to 14. At checks nothing, so its
    // callers must stay within Holds. The pixel pointer is borrowed from the device.
    SourceView(const PaintDevice* device, Rect r)
        : pixels(device->Pixels()), stride(device->Width()), rect(r),
          width(r.right - r.left), height(r.bottom - r.top),
          x0(std::max(0, -r.left)), x1(std::min(width, device->Width() - r.left)),
          y0(std::max(0, -r.top)), y1(std::min(height, device->Height() - r.top)) {}

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool Holds(i64 x, i64 y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    u32 At(int x, int y) const { return pixels[i64(rect.top + y) * stride + rect.left + x]; }

    const u32* pixels;
    int stride;
    Rect rect;
    int width, height;
    int x0, x1, y0, y1;
};

// Works on two channels at once, each with 8 spare bits above it for the product. f runs 0..255,
// and f = 0 returns a exactly. The second pair already sits 8 bits up, so it is masked without a
// shift.
inline u32 Lerp(u32 a, u32 b, u32 f) {
    u32 g = 256 - f;
    u32 rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    u32 ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// At the right and bottom edges the neighbour is held to the last valid pixel, which is then mixed
// with itself.
inline u32 Bilinear(const SourceView& s, int x0, int y0, u32 fx, u32 fy) {
    int x1 = std::min(x0 + 1, s.x1 - 1);
    int y1 = std::min(y0 + 1, s.y1 - 1);
    return Lerp(Lerp(s.At(x0, y0), s.At(x1, y0), fx), Lerp(s.At(x0, y1), s.At(x1, y1), fx), fy);
}

// The span of source columns (or rows) one target pixel covers, and the
// weights of its end columns. A span ending exactly on a pixel edge takes
// nothing from the column after it.
struct Span {
    int first, last;
    int firstWeight, lastWeight;

    // Weights are in 256ths of a pixel. With a step of 1.5 the first span covers pixels 0 and 1
    // with weights 256 and 128; the second covers 1 and 2 with 128 and 256, as its end falls on an
    // edge.
    Span(i64 acc, i64 step, int validFirst, int validLast) {
        i64 end = acc + step;
        first = static_cast<int>(acc >> 16);
        int endFraction = static_cast<int>((end >> 8) & 0xFF);
        last = static_cast<int>(end >> 16) - (endFraction == 0 ? 1 : 0);
        last = std::max(last, first);
        firstWeight = 256 - static_cast<int>((acc >> 8) & 0xFF);
        lastWeight = endFraction != 0 ? endFraction : (last == first ? firstWeight : 256);
        // The pixel that becomes the new end lay inside the span, so it counts in full. A span
        // wholly outside ends with first > last, which Empty reports.
        if (first < validFirst) first = validFirst, firstWeight = 256;
        if (last > validLast) last = validLast, lastWeight = 256;
    }
    bool Empty() const { return first > last; }
    int Weight(int i) const { return i == last ? lastWeight : i == first ? firstWeight : 256; }
};

u32 AreaAverage(const SourceView& s, const Span& cols, const Span& rows) {
    // A full pixel weighs 65536, so a 32-bit sum of a channel at 255 would overflow after 257
    // pixels.
    std::uint64_t sum[4] = {0, 0, 0, 0};
    std::uint64_t total = 0;
    for (int y = rows.first; y <= rows.last; ++y) {
        std::uint64_t wy = rows.Weight(y);
        for (int x = cols.first; x <= cols.last; ++x) {
            std::uint64_t w = wy * cols.Weight(x);
            u32 p = s.At(x, y);
            sum[0] += w * (p & 0xFF);
            sum[1] += w * ((p >> 8) & 0xFF);
            sum[2] += w * ((p >> 16) & 0xFF);
            sum[3] += w * (p >> 24);
            total += w;
        }
    }
    if (total == 0) return 0;
    return u32(sum[0] / total) | u32(sum[1] / total) << 8 | u32(sum[2] / total) << 16 | u32(sum[3] / total) << 24;
}

// One turn in 512 steps as 16.16 values, summed from the cosine series on the first call and kept.
const std::array<int, 512>& CosineTable() {
    static const std::array<int, 512> table = [] {
        std::array<int, 512> t{};
        const double pi = 3.14159265358979323846;
        for (int i = 0; i < 512; ++i) {
            double x = i * pi / 256;
            double term = 1.0, sum = 1.0;
            for (int n = 1; n < 14; ++n) {
                term *= -x * x / ((2.0 * n - 1) * (2.0 * n));
                sum += term;
            }
            t[i] = static_cast<int>(sum * 65536);
        }
        return t;
    }();
    return table;
}

int AngleIndex(double angle) {
    // Far-out angles are brought near zero first, so that the index fits an int.
    if (!std::isfinite(angle)) angle = 0.0;
    if (std::fabs(angle) > 1e6) angle = std::fmod(angle, 360.0);
    // 512 / 360 steps per degree, rounded to the nearest: 90 gives 128 and -90 gives -128, which
    // callers wrap with & 511.
    double a = angle * 1.4222222222222223;
    return static_cast<int>(a > 0 ? a + 0.5 : a - 0.5);
}

}  // namespace

bool Blit(PaintDevice* target, Rect destination, PaintDevice* source, Point sourcePoint,
          const DrawOptions& options) {
    if (!Drawable(target) || !Drawable(source)) return false;
    if (destination.IsEmpty()) return false;
    Rect v;
    Point p;
    bool mirrorX = options.flip & Flip::Horizontal;
    bool mirrorY = options.flip & Flip::Vertical;
    if (!ClipAxis(destination.left, destination.right, sourcePoint.x, mirrorX, target->Width(), source->Width(),
                  v.left, v.right, p.x) ||
        !ClipAxis(destination.top, destination.bottom, sourcePoint.y, mirrorY, target->Height(), source->Height(),
                  v.top, v.bottom, p.y))
        return false;
    BlendRowFn blend = BlendRowFunction(options.blendMode);
    int op = OpacityByte(options.opacity);
    PixelWalker walker(target, v, options.flip);
    int w = v.right - v.left;
    int sourceStride = source->Width();
    // The source is read forwards even when mirroring; only the order in which target pixels are
    // written turns round.
    const u32* sourceRow = source->Pixels() + i64(p.y) * sourceStride + p.x;
    for (int r = walker.rowStart; r != walker.rowEnd; r += walker.rowStep) {
        blend(walker.row + walker.columnStart, walker.columnStep, sourceRow, w, op);
        walker.row += walker.stride;
        sourceRow += sourceStride;
    }
    return true;
}

bool ScaledBlit(PaintDevice* target, Rect destination, PaintDevice* source, Rect sourceRect,
                const DrawOptions& options) {
    if (!Drawable(target) || !Drawable(source)) return false;
    int mode = options.scaleMode;
    if (mode < ScaleMode::Copy || mode > ScaleMode::AreaAverage) return false;
    if (destination.IsEmpty() || sourceRect.IsEmpty()) return false;
    // Copy does not stretch: just the corner of sourceRect is used, and the size comes from the
    // destination.
    if (mode == ScaleMode::Copy) return Blit(target, destination, source, sourceRect.TopLeft(), options);

    SourceView view(source, sourceRect);
    if (view.Empty()) return false;
    int dw = destination.right - destination.left;
    int dh = destination.bottom - destination.top;
    // 64-bit 16.16: sources of 32768 pixels and more do not overflow.
    i64 stepX = (i64(view.width) << 16) / dw;
    // Rounded down, so the last row times the step stays below the source height. Two rows over
    // four give a step of 0.5 and read 0, 0, 1, 1.
    i64 stepY = (i64(view.height) << 16) / dh;
    bool mirrorX = options.flip & Flip::Horizontal;
    bool mirrorY = options.flip & Flip::Vertical;

    // Visible columns, left to right, with the source column each reads.
    int left = std::max(destination.left, 0);
    int right = std::min(destination.right, target->Width());
    std::vector<i64> accs;
    int xa = -1;
    for (int x = left; x < right; ++x) {
        i64 k = mirrorX ? destination.right - 1 - x : x - destination.left;
        i64 acc = k * stepX;
        bool valid;
        if (mode == ScaleMode::AreaAverage)
            valid = !Span(acc, stepX, view.x0, view.x1 - 1).Empty();
        else
            valid = view.Holds(acc >> 16, view.y0);
        if (!valid) continue;
        if (xa < 0) xa = x;
        // Positions only rise or only fall along x, so the valid columns form one unbroken run
        // from xa. The single blend call per row depends on that.
        accs.push_back(acc);
    }
    if (accs.empty()) return false;
    int count = static_cast<int>(accs.size());

    BlendRowFn blend = BlendRowFunction(options.blendMode);
    int op = OpacityByte(options.opacity);
    std::vector<u32> row(accs.size());
    int top = std::max(destination.top, 0);
    int bottom = std::min(destination.bottom, target->Height());
    u32* targetPixels = target->Pixels();
    int targetStride = target->Width();
    for (int y = top; y < bottom; ++y) {
        i64 r = mirrorY ? destination.bottom - 1 - y : y - destination.top;
        i64 accY = r * stepY;
        if (mode == ScaleMode::Nearest) {
            int sy = static_cast<int>(accY >> 16);
            if (sy < view.y0 || sy >= view.y1) continue;
            for (int i = 0; i < count; ++i) row[i] = view.At(static_cast<int>(accs[i] >> 16), sy);
        } else if (mode == ScaleMode::Bilinear) {
            int sy = static_cast<int>(accY >> 16);
            if (sy < view.y0 || sy >= view.y1) continue;
            u32 fy = static_cast<u32>((accY >> 8) & 0xFF);
            for (int i = 0; i < count; ++i)
                row[i] = Bilinear(view, static_cast<int>(accs[i] >> 16), sy, static_cast<u32>((accs[i] >> 8) & 0xFF), fy);
        } else {
            Span rows(accY, stepY, view.y0, view.y1 - 1);
            if (rows.Empty()) continue;
            for (int i = 0; i < count; ++i) row[i] = AreaAverage(view, Span(accs[i], stepX, view.x0, view.x1 - 1), rows);
        }
        // The step is 1 even when mirrored, because the order of accs already holds the mirroring.
        blend(targetPixels + i64(y) * targetStride + xa, 1, row.data(), count, op);
    }
    return true;
}

bool RotatedBlit(PaintDevice* target, Rect clip, Point targetPoint, PaintDevice* source, Rect sourceRect,
                 Point pivot, const DrawOptions& options, double angle, double scale) {
    if (!Drawable(target) || !Drawable(source)) return false;
    if (clip.IsEmpty() || sourceRect.IsEmpty()) return false;
    SourceView view(source, sourceRect);
    if (view.Empty()) return false;
    int op = OpacityByte(options.opacity);
    BlendFn blend = BlendFunction(options.blendMode);
    // A scale of 0 or less draws at original size instead of dividing by it.
    double inv = scale > 0 ? 1.0 / scale : 1.0;
    // Other modes, area averaging included, sample bilinearly here.
    bool nearest = options.scaleMode == ScaleMode::Copy || options.scaleMode == ScaleMode::Nearest;

    const std::array<int, 512>& table = CosineTable();
    int ia = AngleIndex(angle);
    int ib = AngleIndex(angle + 90.0);
    // A quarter turn is 128 steps, so the sine is the cosine 128 entries earlier. A gives the
    // source step for one target column and B, 90 degrees on, the step for one row.
    i64 cosA = table[ia & 511], sinA = table[(ia - 128) & 511];
    i64 cosB = table[ib & 511], sinB = table[(ib - 128) & 511];
    i64 colX = static_cast<i64>(cosA * inv), colY = static_cast<i64>(sinA * inv);
    i64 rowX = static_cast<i64>(cosB * inv), rowY = static_cast<i64>(sinB * inv);
    i64 px = targetPoint.x, py = targetPoint.y;
    // Starts at minus the turned targetPoint, so that u, v reach the pivot at k = targetPoint.x
    // and m = targetPoint.y, counted from the clip's first visited corner. At angle 0 and scale 2
    // an x of 10 starts 5 source pixels before the pivot and gains half a pixel per column.
    i64 startX = static_cast<i64>(double(sinA * py - cosA * px) * inv);
    i64 startY = static_cast<i64>(double(-(cosA * py + sinA * px)) * inv);
    i64 pivotX = i64(pivot.x) * 65536, pivotY = i64(pivot.y) * 65536;

    bool mirrorX = options.flip & Flip::Horizontal;
    bool mirrorY = options.flip & Flip::Vertical;
    int w = clip.right - clip.left;
    int h = clip.bottom - clip.top;
    int targetW = target->Width(), targetH = target->Height();
    u32* targetPixels = target->Pixels();
    // The clip should lie inside the target; pixels outside it are skipped.
    for (int m = 0; m < h; ++m, startX += rowX, startY += rowY) {
        int y = mirrorY ? clip.bottom - 1 - m : clip.top + m;
        if (y < 0 || y >= targetH) continue;
        u32* targetRow = targetPixels + i64(y) * targetW;
        i64 u = startX + pivotX, v = startY + pivotY;
        // u and v advance in the loop header, so skipped pixels still move the source position on.
        for (int k = 0; k < w; ++k, u += colX, v += colY) {
            int x = mirrorX ? clip.right - 1 - k : clip.left + k;
            if (x < 0 || x >= targetW) continue;
            // The shift rounds down, so -0.5 becomes -1 and is rejected rather than read as column
            // 0.
            i64 ix = u >> 16, iy = v >> 16;
            if (!view.Holds(ix, iy)) continue;
            u32 s = nearest ? view.At(int(ix), int(iy))
                            : Bilinear(view, int(ix), int(iy), u32((u >> 8) & 0xFF), u32((v >> 8) & 0xFF));
            targetRow[x] = blend(targetRow[x], s, op);
        }
    }
    return true;
}

}  // namespace Marl::Graphics
