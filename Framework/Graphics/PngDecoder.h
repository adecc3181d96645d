#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>

#include "Framework/Graphics/PixelBuffer.h"

namespace Marl::Graphics {

// PNG through libpng: every colour type and depth comes out as straight
// alpha 0xAARRGGBB; any libpng error gives null and the process goes on.
std::unique_ptr<PixelBuffer> DecodePngFile(std::FILE* file);
std::unique_ptr<PixelBuffer> DecodePngMemory(const void* bytes, std::size_t length);

}  // namespace Marl::Graphics
