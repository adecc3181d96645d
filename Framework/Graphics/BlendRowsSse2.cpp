#include "Framework/Graphics/BlendRowsSse2.h"

#include <windows.h>
#include <emmintrin.h>

#include <algorithm>

// The build targets any i686 processor, so only these functions use SSE2;
// callers ask HasSse2 first.
#define LM_SSE2 __attribute__((target("sse2"), always_inline)) inline
// Callers' stacks may be aligned to 4 bytes only.
#define LM_SSE2_ENTRY __attribute__((target("sse2"), force_align_arg_pointer))

namespace Marl::Graphics {

namespace {

using u32 = std::uint32_t;

LM_SSE2 __m128i Load(const u32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
LM_SSE2 void Store(u32* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
LM_SSE2 bool AllOnes(__m128i v) { return _mm_movemask_epi8(v) == 0xFFFF; }
LM_SSE2 bool AllZero(__m128i v) { return AllOnes(_mm_cmpeq_epi32(v, _mm_setzero_si128())); }

// A mirrored row writes the four pixels i .. i + 3 to dst - i - 3 .. dst - i,
// so the sources are turned round to the targets' order in memory.
template <int Step>
LM_SSE2 u32* TargetOf(u32* dst, int i) {
    return Step > 0 ? dst + i : dst - i - 3;
}
template <int Step>
LM_SSE2 __m128i InTargetOrder(__m128i s) {
    return Step > 0 ? s : _mm_shuffle_epi32(s, 0x1B);
}

// Each pixel's value v < 65536 in both 16-bit halves of its lane, spread
// over the lanes of the low and the high two pixels.
LM_SSE2 void Spread(__m128i v, __m128i& low, __m128i& high) {
    v = _mm_or_si128(v, _mm_slli_epi32(v, 16));
    low = _mm_unpacklo_epi32(v, v);
    high = _mm_unpackhi_epi32(v, v);
}

// (channel x factor) >> 8 of every byte, factors 0..256 per pixel: at most 255.
LM_SSE2 __m128i ScaleBytes(__m128i p, __m128i factor) {
    const __m128i zero = _mm_setzero_si128();
    __m128i low, high;
    Spread(factor, low, high);
    __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), low), 8);
    __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), high), 8);
    return _mm_packus_epi16(lo, hi);
}

// Replace's scaling by op < 255 (opPlus1 = op + 1 in every lane): alpha
// c = ((op + 1) x a) >> 8, each colour channel (channel x c) >> 8.
LM_SSE2 __m128i Scale4(__m128i s, __m128i opPlus1) {
    __m128i c = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(s, 24), opPlus1), 8);
    __m128i colour = _mm_and_si128(ScaleBytes(s, c), _mm_set1_epi32(0x00FFFFFF));
    return _mm_or_si128(colour, _mm_slli_epi32(c, 24));
}

// Source-over of four pixels. Colour: s + (((256 - sa) x d) >> 8), a byte
// sum that wraps as the per-pixel form's mask does. Alpha: sa + da -
// floor(sa x da / 255), which is 255 over an opaque target. An opaque source
// gives itself by the same arithmetic, so only an empty source or target
// needs a choice.
LM_SSE2 __m128i Over4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sa = _mm_srli_epi32(s, 24);
    __m128i da = _mm_srli_epi32(d, 24);
    __m128i colour = _mm_add_epi8(ScaleBytes(d, _mm_sub_epi32(_mm_set1_epi32(256), sa)), s);
    __m128i t = _mm_mullo_epi16(sa, da);
    // floor(t / 255) for t <= 65025: (t + 1 + (t >> 8)) >> 8.
    __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi32(1)), _mm_srli_epi16(t, 8)), 8);
    __m128i a = _mm_sub_epi32(_mm_add_epi32(sa, da), q);
    __m128i out = _mm_or_si128(_mm_and_si128(colour, _mm_set1_epi32(0x00FFFFFF)), _mm_slli_epi32(a, 24));
    __m128i saZero = _mm_cmpeq_epi32(sa, zero);
    out = _mm_or_si128(_mm_andnot_si128(saZero, out), _mm_and_si128(saZero, d));
    __m128i daZero = _mm_cmpeq_epi32(da, zero);
    return _mm_or_si128(_mm_andnot_si128(daZero, out), _mm_and_si128(daZero, s));
}

// Under an empty source a target pixel stays, unless its alpha is 0: then
// it becomes 0. Eight opaque targets, or eight empty ones, cost one test.
LM_SSE2 void UnderEmpty8(u32* t0, u32* t1) {
    const __m128i zero = _mm_setzero_si128();
    __m128i d0 = Load(t0), d1 = Load(t1);
    // No alpha byte is 0 when the smaller of each pair of alpha bytes is not.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d0, d1), zero)) & 0x8888) == 0) return;
    if (AllZero(_mm_or_si128(d0, d1))) return;
    __m128i empty0 = _mm_cmpeq_epi32(_mm_srli_epi32(d0, 24), zero);
    __m128i empty1 = _mm_cmpeq_epi32(_mm_srli_epi32(d1, 24), zero);
    Store(t0, _mm_andnot_si128(empty0, d0));
    Store(t1, _mm_andnot_si128(empty1, d1));
}

// Eight pixels from source index i. Opaque and empty runs, most of a
// character image, cost a test per eight pixels: an opaque source is copied
// without reading the target, and an empty one leaves most targets as they
// are.
template <int Step, bool Scaled>
LM_SSE2 void Over8(u32* dst, const u32* src, int i, __m128i opPlus1) {
    __m128i s0 = Load(src + i), s1 = Load(src + i + 4);
    u32* t0 = TargetOf<Step>(dst, i);
    u32* t1 = TargetOf<Step>(dst, i + 4);
    if (Scaled) {
        // Never opaque: op < 255 leaves alpha 254 at most.
        s0 = Scale4(s0, opPlus1);
        s1 = Scale4(s1, opPlus1);
    } else {
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        if (AllOnes(_mm_cmpeq_epi32(_mm_and_si128(_mm_and_si128(s0, s1), alpha), alpha))) {
            Store(t0, InTargetOrder<Step>(s0));
            Store(t1, InTargetOrder<Step>(s1));
            return;
        }
    }
    if (!AllZero(_mm_or_si128(s0, s1))) {
        Store(t0, Over4(Load(t0), InTargetOrder<Step>(s0)));
        Store(t1, Over4(Load(t1), InTargetOrder<Step>(s1)));
        return;
    }
    UnderEmpty8(t0, t1);
}

// The last count % 8 pixels go through the same eight-pixel step on copies.
template <int Step, bool Scaled>
LM_SSE2 void OverRow(u32* dst, const u32* src, int count, __m128i opPlus1) {
    int i = 0;
    for (; i + 8 <= count; i += 8) Over8<Step, Scaled>(dst, src, i, opPlus1);
    if (i == count) return;
    u32 s[8] = {}, d[8] = {};
    int rest = count - i;
    for (int j = 0; j < rest; ++j) s[j] = src[i + j], d[j] = dst[(i + j) * Step];
    Over8<1, Scaled>(d, s, 0, opPlus1);
    for (int j = 0; j < rest; ++j) dst[(i + j) * Step] = d[j];
}

template <int Step, bool Scaled>
LM_SSE2 __m128i Replace4(const u32* src, int i, __m128i opPlus1) {
    __m128i s = Load(src + i);
    return InTargetOrder<Step>(Scaled ? Scale4(s, opPlus1) : s);
}

template <int Step, bool Scaled>
LM_SSE2 void ReplaceRow(u32* dst, const u32* src, int count, __m128i opPlus1) {
    int i = 0;
    for (; i + 4 <= count; i += 4) Store(TargetOf<Step>(dst, i), Replace4<Step, Scaled>(src, i, opPlus1));
    if (i == count) return;
    u32 s[4] = {}, d[4];
    int rest = count - i;
    for (int j = 0; j < rest; ++j) s[j] = src[i + j];
    Store(d, Replace4<1, Scaled>(s, 0, opPlus1));
    for (int j = 0; j < rest; ++j) dst[(i + j) * Step] = d[j];
}

// op 0 or less scales every source to 0, as op 0 does; op 255 or more
// leaves it as it is.
LM_SSE2 __m128i OpPlus1(int op) { return _mm_set1_epi32(std::clamp(op, 0, 254) + 1); }

}  // namespace

bool HasSse2() {
    static const bool has = IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE) != 0;
    return has;
}

LM_SSE2_ENTRY void ReplaceRowSse2(u32* dst, int dstStep, const u32* src, int count, int op) {
    __m128i opPlus1 = OpPlus1(op);
    if (op >= 255)
        dstStep > 0 ? ReplaceRow<1, false>(dst, src, count, opPlus1) : ReplaceRow<-1, false>(dst, src, count, opPlus1);
    else
        dstStep > 0 ? ReplaceRow<1, true>(dst, src, count, opPlus1) : ReplaceRow<-1, true>(dst, src, count, opPlus1);
}

LM_SSE2_ENTRY void SourceOverRowSse2(u32* dst, int dstStep, const u32* src, int count, int op) {
    __m128i opPlus1 = OpPlus1(op);
    if (op >= 255)
        dstStep > 0 ? OverRow<1, false>(dst, src, count, opPlus1) : OverRow<-1, false>(dst, src, count, opPlus1);
    else
        dstStep > 0 ? OverRow<1, true>(dst, src, count, opPlus1) : OverRow<-1, true>(dst, src, count, opPlus1);
}

}  // namespace Marl::Graphics
