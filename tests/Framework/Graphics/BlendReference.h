#pragma once
#include <cstdint>

#include "Framework/Graphics/BlendMode.h"

// Replace and source-over written out plainly, one pixel at a time with real
// divisions: what the fast row forms must give bit for bit, on any input
// (pixels that are not validly premultiplied too).
namespace BlendReference {

using u32 = std::uint32_t;

inline u32 Channel(u32 p, int shift) { return (p >> shift) & 0xFF; }

inline u32 Pack(u32 a, u32 r, u32 g, u32 b) { return a << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF); }

// Replace: the source's alpha scaled by op, its colour by the new alpha.
inline u32 Replace(u32 s, int op) {
    if (op >= 255) return s;
    if (op <= 0) return 0;
    u32 c = (u32(op + 1) * (s >> 24)) / 256;
    if (c == 0) return 0;
    return Pack(c, Channel(s, 16) * c / 256, Channel(s, 8) * c / 256, Channel(s, 0) * c / 256);
}

// Source-over at full opacity.
inline u32 Over(u32 d, u32 s) {
    u32 sa = s >> 24, da = d >> 24;
    if (sa == 255 || da == 0) return s;
    if (sa == 0) return d;
    u32 k = 256 - sa;
    u32 a = da == 255 ? 255 : sa + da - sa * da / 255;
    return Pack(a, Channel(s, 16) + k * Channel(d, 16) / 256, Channel(s, 8) + k * Channel(d, 8) / 256,
                Channel(s, 0) + k * Channel(d, 0) / 256);
}

// Source-over at opacity op: the source scaled as replace scales it.
inline u32 Over(u32 d, u32 s, int op) { return Over(d, Replace(s, op)); }

// What the mode makes of the target pixel d under the source pixel s.
inline u32 Blend(int mode, u32 d, u32 s, int op) {
    return mode == Marl::Graphics::BlendMode::SourceOver ? Over(d, s, op) : Replace(s, op);
}

// A well-mixed hash, for the inputs of the tests: the same on every machine.
inline u32 Hash(u32 x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}

}  // namespace BlendReference
