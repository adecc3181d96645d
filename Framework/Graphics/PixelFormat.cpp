/*
 * Looks up the byte size of a format code, testing the range before the table is read.
 */
#include "Framework/Graphics/PixelFormat.h"

namespace Marl::Graphics {

int BytesPerPixel(int format) {
    static const int table[] = {1, 1, 2, 3, 2, 4, 2, 4, 2, 4};
    if (format < 0 || format > 9) return 0;
    return table[format];
}

}  // namespace Marl::Graphics
