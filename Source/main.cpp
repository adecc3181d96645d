#include <windows.h>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/System/Shutdown.h"
#include "Source/Application.h"
#include "Source/GameComponent/MainObject.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    bool started = false;
    Vorn::Common::MainThread* mainThread = Vorn::StartApplication(Vorn::Common::MakeAppInfo(), started);
    // A refused start shows no icon and runs no frame.
    if (started) {
        if (Vorn::GameComponent::MainObjectInstance != nullptr) Vorn::GameComponent::MainObjectInstance->AddTrayIcon();
        mainThread->Start();
    }
    // The loop answers the wParam of whatever message came last; the
    // program's own end is always a clean one.
    Marl::Gui::RunMessageLoop();
    Vorn::StopApplication(mainThread);
    if (Marl::System::ExitWindowsFlags != Marl::System::NoExitWindowsAction) Marl::System::ExitWindows();
    return 0;
}
