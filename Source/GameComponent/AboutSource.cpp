#include "Source/GameComponent/AboutSource.h"

#include "Source/GameComponent/CharacterInfo.h"

namespace Vorn::GameComponent {

AboutSource AboutSourceOf(const CharacterInfo& info, Marl::IO::AssetStore* assets, HWND window) {
    AboutSource source;
    source.appName = info.appName;
    source.objectName = info.objectName;
    source.version = info.version;
    source.copyright = info.copyright;
    source.url = info.url;
    source.dlgImageName = info.dlgImageName;
    source.dlgImagePosX = info.dlgImagePosX;
    source.dlgImagePosY = info.dlgImagePosY;
    source.assets = assets;
    source.window = window;
    return source;
}

}  // namespace Vorn::GameComponent
