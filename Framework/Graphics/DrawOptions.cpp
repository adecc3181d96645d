/*
 * Turns an opacity into a blend byte; 0.5 gives 127, not 128.
 */
#include "Framework/Graphics/DrawOptions.h"

namespace Marl::Graphics {

int OpacityByte(double opacity) {
    if (!(opacity > 0.0)) return 0;  // NaN too
    if (opacity >= 1.0) return 255;
    return static_cast<int>(opacity * 255);
}

}  // namespace Marl::Graphics
