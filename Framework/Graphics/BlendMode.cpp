/*
 * Turns a blend mode number into two functions that combine premultiplied source pixels with a
 * target, one for a single pixel and one for a row. Both come from one table slot and must give
 * the same results, whichever a caller picks. Replace and source-over have their own formulas and
 * hand rows to SSE2 where they can; the other modes put a per-channel function through one shared
 * template, which handles alpha, opacity and empty targets. The table's order is the mode
 * numbering.
 */
#include "Framework/Graphics/BlendMode.h"

#include <algorithm>

#include "Framework/Graphics/BlendRowsSse2.h"

namespace Marl::Graphics {

namespace {

using u32 = std::uint32_t;

// floor(x / 255) for 0 <= x <= 65280 without a division.
inline int Div255(int x) { return static_cast<int>((static_cast<u32>(x) * 32897u) >> 23); }

inline int A(u32 p) { return static_cast<int>(p >> 24); }
inline int R(u32 p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int G(u32 p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int B(u32 p) { return static_cast<int>(p & 0xFF); }
// Only the colours are masked: a sum above 255 wraps inside its channel instead of carrying into
// the next one, as the SSE2 byte sums do. The alpha has to arrive within 0..255.
inline u32 Pack(int a, int r, int g, int b) {
    return (u32(a) << 24) | (u32(r & 0xFF) << 16) | (u32(g & 0xFF) << 8) | u32(b & 0xFF);
}

// The source scaled by op: its colour by the new alpha, as replace does.
inline u32 ScaleByOpacity(u32 s, int op) {
    if (op >= 255) return s;
    if (op <= 0) return 0;
    // op 128 on opaque white gives c = 129 * 255 >> 8 = 128 and channels of 255 * 128 >> 8 = 127.
    // At op 255 the colours would still be scaled, hence the early return above.
    int c = ((op + 1) * A(s)) >> 8;
    if (c == 0) return 0;
    return Pack(c, (R(s) * c) >> 8, (G(s) * c) >> 8, (B(s) * c) >> 8);
}

inline u32 ReplacePixel(u32, u32 s, int op) { return ScaleByOpacity(s, op); }

inline u32 SourceOverPixel(u32 d, u32 s) {
    int sa = A(s);
    if (sa == 255) return s;
    int da = A(d);
    // Has to precede the test for an empty source: a target of alpha 0 that still holds colour
    // then becomes the source, even an empty one.
    if (da == 0) return s;
    if (sa == 0) return d;
    // With 256 a shift replaces the division: alpha 128 and red 128 over an opaque red of 255
    // gives 128 + (128 * 255 >> 8) = 255.
    int k = 256 - sa;
    int a = da == 255 ? 255 : sa + da - Div255(sa * da);
    return Pack(a, R(s) + ((k * R(d)) >> 8), G(s) + ((k * G(d)) >> 8), B(s) + ((k * B(d)) >> 8));
}

inline u32 SourceOverOpacity(u32 d, u32 s, int op) { return SourceOverPixel(d, ScaleByOpacity(s, op)); }

// The result over a target of alpha 0: Keep the blended pixel, Clear it to 0, or Vivid, which
// clears it only when the blended colours are all 0.
enum class Empty { Keep, Clear, Vivid };

// A linear step from each target channel toward f(d, s) by the source's
// alpha scaled by op.
template <int (*F)(int, int), Empty OnEmpty>
inline u32 BlendChannels(u32 d, u32 s, int op) {
    int sa = A(s);
    int e = op == 255 ? sa : (sa * (op + 1)) >> 8;
    // Unlike source-over, an empty source leaves even an empty target untouched, whatever OnEmpty
    // says.
    if (e == 0) return d;
    auto step = [e](int dc, int sc) {
        // The mask holds c within 0..255, so the sum below stays within 0..65025, as Div255 needs.
        // Multiply with d 200, s 100 and e 128 gives c = 78, then (51000 - 15616) / 255 = 138.
        int c = F(dc, sc) & 0xFF;
        return Div255(255 * dc + e * (c - dc));
    };
    int da = A(d);
    int a = da == 255 ? 255 : da + e - Div255(da * e);
    u32 out = Pack(a, step(R(d), R(s)), step(G(d), G(s)), step(B(d), B(s)));
    if (da == 0) {
        if (OnEmpty == Empty::Clear) return 0;
        if (OnEmpty == Empty::Vivid && (out & 0x00FFFFFF) == 0) return 0;
    }
    return out;
}

int FNormal(int, int s) { return s; }
int FMultiply(int d, int s) { return Div255(d * s); }
// The test for s = 0 avoids a division by zero. The quotient truncates toward 0: d 200, s 100
// gives 255 - 140 = 115.
int FColourBurn(int d, int s) { return s == 0 ? 0 : std::max(0, 255 + (d - 255) * 255 / s); }
int FLinearBurn(int d, int s) { return d + s >= 255 ? d + s - 255 : 0; }
int FDarken(int d, int s) { return std::min(d, s); }
int FLighten(int d, int s) { return std::max(d, s); }
int FColourDodge(int d, int s) { return s == 255 ? 255 : std::min(255, d * 255 / (255 - s)); }
int FLinearDodge(int d, int s) { return std::min(255, d + s); }
int FScreen(int d, int s) { return Div255(255 * s + (255 - s) * d); }
// Needs d or s to be at least 128, as both callers ensure; otherwise the difference can go
// negative and wrap in the unsigned cast. d 200, s 100 gives (113000 - 65025) / 255 = 188.
int FLightHigh(int d, int s) { return static_cast<int>((static_cast<u32>(2 * (255 * s + (255 - s) * d) - 65025) * 32897u) >> 23); }
int FOverlay(int d, int s) { return d < 128 ? Div255(2 * d * s) : FLightHigh(d, s); }
int FHardLight(int d, int s) { return s < 128 ? Div255(2 * d * s) : FLightHigh(d, s); }

// Starts at or above the root and falls with each step until rounding stops the descent, which is
// what ends the loop.
double NewtonSquareRoot(int d) {
    if (d <= 0) return 0.0;
    double x = std::max(static_cast<double>(d), 1.0);
    for (;;) {
        double next = (x + d / x) / 2;
        if (!(next < x)) return x;
        x = next;
    }
}

int FSoftLight(int d, int s) {
    if (s < 128) return Div255((255 - 2 * s) * d * d / 255 + 2 * d * s);
    // The factor 32 * s - 4080 is positive from s = 128 on. s 255 and d 64 gives 4080 * 8 = 32640,
    // and so 128.
    return Div255(static_cast<int>((32 * s - 4080) * NewtonSquareRoot(d)) + 2 * (255 - s) * d);
}

// Colour burn by 2 * s in the lower half, colour dodge by 2 * s - 255 in the upper; s 0 and s 255
// are taken out because their divisors would be 0.
int FVividLight(int d, int s) {
    if (s < 128) return s == 0 ? 0 : std::max(0, 255 + (d - 255) * 255 / (2 * s));
    return s == 255 ? 255 : std::min(255, d * 255 / (510 - 2 * s));
}

int FLinearLight(int d, int s) {
    if (s < 128) return d + 2 * s >= 255 ? d + 2 * s - 255 : 0;
    return std::min(255, d + 2 * s - 255);
}

int FPinLight(int d, int s) { return s < 128 ? std::min(d, 2 * s) : std::max(d, 2 * s - 255); }
int FHardMix(int d, int s) { return FVividLight(d, s) < 128 ? 0 : 255; }
int FDifference(int d, int s) { return d > s ? d - s : s - d; }
// Expands to 255 * (d + s) - 2 * d * s, which stays within 0..65025: d 200, s 100 gives 36500 /
// 255 = 143.
int FExclusion(int d, int s) { return Div255(2 * (128 * s + (128 - s) * d) - d - s); }
int FSubtract(int d, int s) { return d > s ? d - s : 0; }
int FDivide(int d, int s) { return s <= 0 ? 255 : std::min(255, d * 255 / s); }
int FAnd(int d, int s) { return d & s; }
int FOr(int d, int s) { return d | s; }
int FXor(int d, int s) { return d ^ s; }

inline int ColourSum(u32 p) { return R(p) + G(p) + B(p); }

// A tie goes to the source. A darker target is blended with itself: its colours stay, but its
// alpha can still grow, from 128 to 192 at op 255.
inline u32 DarkerColourPixel(u32 d, u32 s, int op) {
    return BlendChannels<FNormal, Empty::Keep>(d, ColourSum(s) > ColourSum(d) ? d : s, op);
}

inline u32 LighterColourPixel(u32 d, u32 s, int op) {
    return BlendChannels<FNormal, Empty::Keep>(d, ColourSum(s) < ColourSum(d) ? d : s, op);
}

// Row loops instantiated per mode, so that the pixel function inlines.
template <u32 (*F)(u32, u32, int)>
void Row(u32* dst, int dstStep, const u32* src, int count, int op) {
    for (int i = 0; i < count; ++i, dst += dstStep) *dst = F(*dst, src[i], op);
}

// The SSE2 rows go forwards or mirrored; other steps, and processors
// without SSE2, take the per-pixel loop.
bool Sse2Row(int dstStep) { return (dstStep == 1 || dstStep == -1) && HasSse2(); }

void ReplaceRow(u32* dst, int dstStep, const u32* src, int count, int op) {
    // A plain forward copy needs no SSE2. As std::copy requires, dst must not start inside the
    // source run.
    if (op >= 255 && dstStep == 1) std::copy(src, src + count, dst);
    else if (Sse2Row(dstStep)) ReplaceRowSse2(dst, dstStep, src, count, op);
    else Row<ReplacePixel>(dst, dstStep, src, count, op);
}

void SourceOverRow(u32* dst, int dstStep, const u32* src, int count, int op) {
    if (Sse2Row(dstStep)) SourceOverRowSse2(dst, dstStep, src, count, op);
    else Row<SourceOverOpacity>(dst, dstStep, src, count, op);
}

struct Entry {
    BlendFn pixel;
    BlendRowFn row;
};

#define LM_CHANNEL_ENTRY(f, empty) \
    Entry { BlendChannels<f, empty>, Row<BlendChannels<f, empty>> }

// Indexed by mode number, so the order must follow the BlendMode constants. Raising Count without
// adding a line here would leave null function pointers in the last slot.
const Entry kModes[BlendMode::Count] = {
    {ReplacePixel, ReplaceRow},
    {ReplacePixel, ReplaceRow},
    {SourceOverOpacity, SourceOverRow},
    LM_CHANNEL_ENTRY(FNormal, Empty::Keep),
    LM_CHANNEL_ENTRY(FMultiply, Empty::Clear),
    LM_CHANNEL_ENTRY(FColourBurn, Empty::Clear),
    LM_CHANNEL_ENTRY(FLinearBurn, Empty::Clear),
    LM_CHANNEL_ENTRY(FDarken, Empty::Clear),
    {DarkerColourPixel, Row<DarkerColourPixel>},
    LM_CHANNEL_ENTRY(FLighten, Empty::Keep),
    {LighterColourPixel, Row<LighterColourPixel>},
    LM_CHANNEL_ENTRY(FColourDodge, Empty::Clear),
    LM_CHANNEL_ENTRY(FLinearDodge, Empty::Keep),
    LM_CHANNEL_ENTRY(FLinearDodge, Empty::Keep),
    LM_CHANNEL_ENTRY(FScreen, Empty::Keep),
    LM_CHANNEL_ENTRY(FOverlay, Empty::Clear),
    LM_CHANNEL_ENTRY(FSoftLight, Empty::Clear),
    LM_CHANNEL_ENTRY(FHardLight, Empty::Keep),
    LM_CHANNEL_ENTRY(FVividLight, Empty::Vivid),
    LM_CHANNEL_ENTRY(FLinearLight, Empty::Keep),
    LM_CHANNEL_ENTRY(FPinLight, Empty::Keep),
    LM_CHANNEL_ENTRY(FHardMix, Empty::Clear),
    LM_CHANNEL_ENTRY(FDifference, Empty::Keep),
    LM_CHANNEL_ENTRY(FExclusion, Empty::Keep),
    LM_CHANNEL_ENTRY(FSubtract, Empty::Clear),
    LM_CHANNEL_ENTRY(FDivide, Empty::Clear),
    LM_CHANNEL_ENTRY(FAnd, Empty::Clear),
    LM_CHANNEL_ENTRY(FOr, Empty::Keep),
    LM_CHANNEL_ENTRY(FXor, Empty::Keep),
};

#undef LM_CHANNEL_ENTRY

// Slot 0 holds replace and also serves every number out of range, so callers get a function for
// any mode.
const Entry& EntryFor(int mode) { return kModes[mode >= 0 && mode < BlendMode::Count ? mode : 0]; }

}  // namespace

BlendFn BlendFunction(int mode) { return EntryFor(mode).pixel; }

// The row functions test the step and the processor on each call, so a pointer obtained here works
// for any dstStep.
BlendRowFn BlendRowFunction(int mode) { return EntryFor(mode).row; }

std::uint32_t SourceOver(std::uint32_t d, std::uint32_t s) { return SourceOverPixel(d, s); }

}  // namespace Marl::Graphics
