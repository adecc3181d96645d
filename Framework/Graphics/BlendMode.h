#pragma once
#include <cstdint>

namespace Marl::Graphics {

// Blend mode numbers; 0, 1 and any number outside 2..28 mean replace.
namespace BlendMode {
constexpr int Replace = 1;
constexpr int SourceOver = 2;
constexpr int Normal = 3;
constexpr int Multiply = 4;
constexpr int ColourBurn = 5;
constexpr int LinearBurn = 6;
constexpr int Darken = 7;
constexpr int DarkerColour = 8;
constexpr int Lighten = 9;
constexpr int LighterColour = 10;
constexpr int ColourDodge = 11;
constexpr int LinearDodge = 12;
constexpr int Add = 13;
constexpr int Screen = 14;
constexpr int Overlay = 15;
constexpr int SoftLight = 16;
constexpr int HardLight = 17;
constexpr int VividLight = 18;
constexpr int LinearLight = 19;
constexpr int PinLight = 20;
constexpr int HardMix = 21;
constexpr int Difference = 22;
constexpr int Exclusion = 23;
constexpr int Subtract = 24;
constexpr int Divide = 25;
constexpr int And = 26;
constexpr int Or = 27;
constexpr int Xor = 28;
constexpr int Count = 29;
}  // namespace BlendMode

// new target pixel := f(target, source, op); premultiplied 0xAARRGGBB, op 0..255.
using BlendFn = std::uint32_t (*)(std::uint32_t d, std::uint32_t s, int op);
// The same over a row: dst advances by dstStep pixels, src by one.
using BlendRowFn = void (*)(std::uint32_t* dst, int dstStep, const std::uint32_t* src, int count, int op);

BlendFn BlendFunction(int mode);
BlendRowFn BlendRowFunction(int mode);

// Premultiplied source over target, at full opacity.
std::uint32_t SourceOver(std::uint32_t d, std::uint32_t s);

}  // namespace Marl::Graphics
