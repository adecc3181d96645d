/*
 * Sends fatal errors to a replaceable handler, by default a message box followed by the end of the
 * process.
 */
#include "Source/Common/FatalError.h"

#include <cstdlib>

#include "Framework/Gui/MessageLoop.h"

namespace Vorn::Common {

namespace {
class MessageBoxExit : public FatalErrorHandler {
public:
    [[noreturn]] void Fail(const std::wstring& message) override {
        Marl::Gui::ShowMessageBox(message, L"Error", Marl::Gui::MessageBoxStopIcon);
        std::exit(0);
    }
};

MessageBoxExit realHandler;
FatalErrorHandler* currentHandler = &realHandler;
}  // namespace

void ShowFatalError(const std::wstring& message) {
    currentHandler->Fail(message);
    std::exit(0);
}

// Only the pointer is kept, so an installed handler must live until it is replaced.
void SetFatalErrorHandler(FatalErrorHandler* handler) { currentHandler = handler != nullptr ? handler : &realHandler; }

}  // namespace Vorn::Common
