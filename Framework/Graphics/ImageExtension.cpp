#include "Framework/Graphics/ImageExtension.h"

namespace Marl::Graphics {

const std::wstring& ImageExtension(int index) {
    static const std::wstring table[] = {L".tga", L".png", L".bmp"};
    static const std::wstring none;
    if (index < 0 || index > 2) return none;
    return table[index];
}

}  // namespace Marl::Graphics
