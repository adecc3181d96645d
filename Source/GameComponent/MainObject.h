#pragma once
#include <memory>

#include "Framework/Gui/WindowsWindow.h"

namespace Vorn::GameComponent {

// The main character. For now it is only its window, which owns the tray icon.
class MainObject {
public:
    MainObject();
    ~MainObject();

    void AddTrayIcon();
    void BringToForeground();

private:
    class MainWindow;
    std::unique_ptr<MainWindow> window_;
    bool trayIconAdded_ = false;
};

extern MainObject* MainObjectInstance;

}  // namespace Vorn::GameComponent
