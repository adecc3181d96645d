#include "Source/GameComponent/AboutSource.h"

#include "Source/GameComponent/CharacterInfo.h"

namespace Vorn::GameComponent {

AboutSource AboutSourceOf(const CharacterInfo& info, Marl::Graphics::Image32* image, HWND window) {
    return {info, image, window};
}

}  // namespace Vorn::GameComponent
