#include "Source/Common/FatalError.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#include "Framework/Gui/MessageLoop.h"
#include "Source/Interpreter/ScriptException.h"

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

void ShowFatalErrorFor(std::exception_ptr error) { ShowFatalError(FatalMessageOf(error)); }

std::wstring FatalMessageOf(std::exception_ptr error) {
    if (!error) return UnexpectedErrorMessage;
    try {
        std::rethrow_exception(error);
    } catch (const Interpreter::ScriptException& e) {
        return e.Message();
    } catch (const std::bad_alloc&) {
        return OutOfMemoryMessage;
    } catch (const std::length_error&) {
        // A text or list that grew past what the process can hold.
        return OutOfMemoryMessage;
    } catch (...) {
        return UnexpectedErrorMessage;
    }
}

// Only the pointer is kept, so an installed handler must live until it is replaced.
void SetFatalErrorHandler(FatalErrorHandler* handler) { currentHandler = handler != nullptr ? handler : &realHandler; }

}  // namespace Vorn::Common
