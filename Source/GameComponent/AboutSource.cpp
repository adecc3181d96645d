/*
 * Fills the record by aggregate initialisation: the info gives its AboutValues base, then both
 * pointers.
 */
#include "Source/GameComponent/AboutSource.h"

#include "Source/GameComponent/CharacterInfo.h"

namespace Vorn::GameComponent {

AboutSource AboutSourceOf(const CharacterInfo& info, Marl::IO::AssetStore* assets, HWND window) {
    return {info, assets, window};
}

}  // namespace Vorn::GameComponent
