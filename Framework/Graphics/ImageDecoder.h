#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "Framework/Graphics/PixelBuffer.h"

namespace Marl::Graphics {

// Straight-alpha (format 5) pixels decoded by lower-cased extension
// (".tga", ".png"); null for any other extension or refused input.
// The file is left open.
std::unique_ptr<PixelBuffer> DecodeImageFile(std::FILE* file, const std::wstring& extension);
std::unique_ptr<PixelBuffer> DecodeImageMemory(const void* bytes, std::size_t length,
                                               const std::wstring& extension);

}  // namespace Marl::Graphics
