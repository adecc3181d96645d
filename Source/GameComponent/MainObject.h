#pragma once
#include <memory>

#include "Framework/Gui/LayeredWidget.h"

namespace Vorn::GameComponent {

// The main character. For now it is only its layered window, which carries
// the main window title and owns the tray icon.
class MainObject {
public:
    MainObject();
    ~MainObject();

    void AddTrayIcon();
    void RemoveTrayIcon();
    void BringToForeground();
    Marl::Gui::LayeredWidget* Widget() const { return widget_.get(); }

private:
    std::unique_ptr<Marl::Gui::LayeredWidget> widget_;
    bool trayIconAdded_ = false;
};

extern MainObject* MainObjectInstance;

}  // namespace Vorn::GameComponent
