#pragma once
#include <string>

namespace Marl::Graphics {

// Image file extensions, lower case with the dot: 0 ".tga", 1 ".png", 2 ".bmp".
// Any other index gives "".
const std::wstring& ImageExtension(int index);

}  // namespace Marl::Graphics
