#pragma once
#include <cstdint>

// Rows of replace and source-over four and eight pixels at a time with
// SSE2, bit for bit the same as their per-pixel forms on any input. The
// target advances by dstStep, which must be 1 or -1 (a mirrored row).
namespace Marl::Graphics {

// Whether this processor has SSE2; the rows below need it.
bool HasSse2();

void ReplaceRowSse2(std::uint32_t* dst, int dstStep, const std::uint32_t* src, int count, int op);
void SourceOverRowSse2(std::uint32_t* dst, int dstStep, const std::uint32_t* src, int count, int op);

}  // namespace Marl::Graphics
