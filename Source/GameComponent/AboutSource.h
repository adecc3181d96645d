#pragma once
#include <windows.h>

#include "Source/GameComponent/AboutValues.h"

namespace Marl::Graphics {
class Image32;
}

namespace Vorn::GameComponent {

class CharacterInfo;

// What a character's About box reads of its character: the Config values of
// its initial record, its picture and its window. The character fills it
// and keeps it alive as long as the box; the box reads it at each paint.
// The picture is found and premultiplied while the character loads: the box
// paints on the user-interface thread while the frame thread fills the
// character's store, so it never looks into the store itself.
struct AboutSource : AboutValues {
    Marl::Graphics::Image32* image = nullptr;
    HWND window = nullptr;
};

// The About values of a character's Config, with its picture (null for
// none) and window.
AboutSource AboutSourceOf(const CharacterInfo& info, Marl::Graphics::Image32* image, HWND window);

}  // namespace Vorn::GameComponent
