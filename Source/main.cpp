#include <exception>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/System/Shutdown.h"
#include "Source/Application.h"
#include "Source/Common/FatalError.h"
#include "Source/GameComponent/MainObject.h"

// The runtime starts a windowed program at main as well; the program takes no
// arguments.
int main() {
    // The top of the user-interface thread: whatever its own work lets
    // escape ends through the fatal-error box.
    try {
        bool started = false;
        Vorn::Common::MainThread* mainThread = Vorn::StartApplication(Vorn::Common::MakeAppInfo(), started);
        // A refused start shows no icon and runs no frame.
        if (started) {
            if (Vorn::GameComponent::MainObjectInstance != nullptr)
                Vorn::GameComponent::MainObjectInstance->AddTrayIcon();
            mainThread->Start();
        }
        // The loop answers the wParam of whatever message came last; the
        // program's own end is always a clean one.
        Marl::Gui::RunMessageLoop();
        Vorn::StopApplication(mainThread, started);
        if (Marl::System::ExitWindowsFlags != Marl::System::NoExitWindowsAction) Marl::System::ExitWindows();
    } catch (...) {
        Vorn::Common::ShowFatalErrorFor(std::current_exception());
    }
    return 0;
}
