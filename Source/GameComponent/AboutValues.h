#pragma once
#include <string>

namespace Vorn::GameComponent {

// The Config values of a character that its About box shows.
struct AboutValues {
    std::wstring appName;
    std::wstring objectName;
    std::wstring version;
    std::wstring copyright;
    std::wstring url;
    std::wstring dlgImageName;
    int dlgImagePosX = 0;
    int dlgImagePosY = 0;
};

}  // namespace Vorn::GameComponent
