#include "Source/GameComponent/MainObject.h"

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/ProgramIcon.h"
#include "Source/Common/ApplicationInfo.h"

namespace Vorn::GameComponent {

MainObject* MainObjectInstance = nullptr;

class MainObject::MainWindow : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"LayeredWindow"; }

    bool CreateToolWindow(const std::wstring& title) {
        if (!RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return false;
        handle_ = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, ClassName().c_str(), title.c_str(), WS_POPUP,
                                  0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        return handle_ != nullptr;
    }

    // A window whose destruction has no listener ends the program.
    LRESULT OnDestroy() override {
        Marl::Gui::PostQuit(0);
        return 0;
    }
};

MainObject::MainObject() : window_(std::make_unique<MainWindow>()) {
    window_->CreateToolWindow(Vorn::Common::MainWindowTitle());
}

MainObject::~MainObject() {
    if (trayIconAdded_) window_->RemoveTrayIcon();
}

void MainObject::AddTrayIcon() {
    if (trayIconAdded_) window_->RemoveTrayIcon();
    window_->AddTrayIcon(nullptr, nullptr, Marl::Gui::LoadProgramIcon(16), Vorn::Common::DisplayName);
    trayIconAdded_ = true;
}

void MainObject::BringToForeground() { Marl::Gui::BringWindowToForeground(window_->Handle()); }

}  // namespace Vorn::GameComponent
