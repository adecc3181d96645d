/*
 * Looks up an extension by number in a static table built once, on the first call.
 */
#include "Framework/Graphics/ImageExtension.h"

#include "Framework/Text/TextAt.h"

namespace Marl::Graphics {

const std::wstring& ImageExtension(int index) {
    static const std::wstring table[] = {L".tga", L".png", L".bmp"};
    return Text::TextAt(table, index);
}

}  // namespace Marl::Graphics
