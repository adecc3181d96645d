/*
 * Converts between scaled screen pixels and the unscaled units of orders and draw buffers.
 */
#include "Source/GameComponent/CharacterPlacement.h"

#include <cmath>

namespace Vorn::GameComponent {

Marl::Graphics::Vector2 BackIntoDesktopPosition(const ObjectRect& drawn, double desktopWidth, double desktopHeight,
                                                double scale, Marl::Graphics::Vector2 basePosition,
                                                Marl::Graphics::Vector2 orderPosition) {
    if (scale == 0.0) return orderPosition;
    double x = drawn.x;
    double y = drawn.y;
    if (drawn.x <= 0.0) x = 0.0;
    if (drawn.y <= 0.0) y = 0.0;
    // Runs after the left rule, so it wins for a picture wider than the desktop: width 2000 on
    // 1920 gives x = -80. At scale 2 with base 50, width 200 gives 1720, then 860 + 50 = 910.
    if (drawn.x + drawn.width >= desktopWidth) x = desktopWidth - drawn.width;
    if (drawn.y + drawn.height >= desktopHeight) y = desktopHeight - drawn.height;
    return {x / scale + basePosition.x, y / scale + basePosition.y};
}

bool ShownBufferPixel(Marl::Graphics::Vector2 p, double scale, int flip, Marl::Graphics::Point motionSize,
                      Marl::Graphics::Point& pixel) {
    if (scale == 0.0) return false;
    // Floor keeps -1 at scale 2 in column -1; the cast alone would give column 0, inside the
    // picture.
    int x = static_cast<int>(std::floor(p.x / scale));
    int y = static_cast<int>(std::floor(p.y / scale));
    // Drawn mirrored, column x shows buffer column width - 1 - x.
    if ((flip & 1) != 0) x = motionSize.x - 1 - x;
    if ((flip & 2) != 0) y = motionSize.y - 1 - y;
    pixel = {x, y};
    return true;
}

}  // namespace Vorn::GameComponent
