#include "Source/GameComponent/MainObject.h"

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/ProgramIcon.h"
#include "Source/Common/ApplicationInfo.h"

namespace Vorn::GameComponent {

MainObject* MainObjectInstance = nullptr;

// Nobody listens to the window's close and destroy events, so closing the
// main window ends the message loop.
MainObject::MainObject() : widget_(std::make_unique<Marl::Gui::LayeredWidget>()) {
    widget_->GetWindow()->SetTitle(Vorn::Common::MainWindowTitle());
}

MainObject::~MainObject() {
    if (trayIconAdded_) RemoveTrayIcon();
}

void MainObject::AddTrayIcon() {
    if (trayIconAdded_) RemoveTrayIcon();
    widget_->GetWindow()->AddTrayIcon(nullptr, nullptr, Marl::Gui::LoadProgramIcon(16), Vorn::Common::DisplayName);
    trayIconAdded_ = true;
}

void MainObject::RemoveTrayIcon() {
    widget_->GetWindow()->RemoveTrayIcon();
    trayIconAdded_ = false;
}

void MainObject::BringToForeground() { Marl::Gui::BringWindowToForeground(widget_->Handle()); }

}  // namespace Vorn::GameComponent
