#pragma once
#include <cstddef>
#include <cstdint>

namespace Marl::Graphics {

// An animated cursor ("RIFF" form "ACON") is made by the system's reader,
// which trusts the sizes inside the file; this check comes first. Sound
// means: every chunk lies inside its parent and the data, one "anih"
// header announces icon frames, its frame and step counts lie within what
// the file holds and these bounds, and every frame is a cursor file whose
// every image this program's own cursor reader accepts.
constexpr std::uint32_t MaxAnimatedCursorFrames = 1024;
constexpr std::uint32_t MaxAnimatedCursorSteps = 1024;
// Frames larger than this are no cursors; 0 in the header means each
// frame's own size.
constexpr std::uint32_t MaxAnimatedCursorSide = 256;

bool IsSoundAnimatedCursor(const void* bytes, std::size_t length);

}  // namespace Marl::Graphics
