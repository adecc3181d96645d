#pragma once
#include <windows.h>

#include "Source/GameComponent/AboutValues.h"

namespace Marl::IO {
class AssetStore;
}

namespace Vorn::GameComponent {

class CharacterInfo;

// What a character's About box reads of its character: the Config values of
// its initial record, its asset store and its window. The character fills
// it and keeps it alive as long as the box; the box reads it at each paint.
struct AboutSource : AboutValues {
    Marl::IO::AssetStore* assets = nullptr;
    HWND window = nullptr;
};

// The About values of a character's Config, with its store and window.
AboutSource AboutSourceOf(const CharacterInfo& info, Marl::IO::AssetStore* assets, HWND window);

}  // namespace Vorn::GameComponent
