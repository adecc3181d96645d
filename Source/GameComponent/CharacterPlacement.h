#pragma once
#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/GameObject.h"

namespace Vorn::GameComponent {

// The order position that pulls the drawn rectangle back inside a desktop
// of the given size; the right and bottom rules win over the left and top
// ones. At scale 0 the position stays.
Marl::Graphics::Vector2 BackIntoDesktopPosition(const ObjectRect& drawn, double desktopWidth, double desktopHeight,
                                                double scale, Marl::Graphics::Vector2 basePosition,
                                                Marl::Graphics::Vector2 orderPosition);

// The draw-buffer pixel shown at point p of the character (its window
// pixels): p unscaled, then mirrored the way the picture is drawn, so a
// flipped picture's edge column hits what it shows. False at scale 0.
bool ShownBufferPixel(Marl::Graphics::Vector2 p, double scale, int flip, Marl::Graphics::Point motionSize,
                      Marl::Graphics::Point& pixel);

}  // namespace Vorn::GameComponent
