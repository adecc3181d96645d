#pragma once

namespace Marl::Gui {

// Messages between the threads, the tray icon and the speech recogniser.
constexpr unsigned WM_APP_TRAY_ICON = 0x8002;       // WM_APP+2
constexpr unsigned WM_APP_DESTROY_WINDOW = 0x8003;  // WM_APP+3
constexpr unsigned WM_APP_POPUP_MENU = 0x8004;      // WM_APP+4
constexpr unsigned WM_APP_SET_CURSOR = 0x8005;      // WM_APP+5
constexpr unsigned WM_APP_SPEECH_TEXT = 0x8006;     // WM_APP+6
constexpr unsigned TrayIconId = 100;

}  // namespace Marl::Gui
