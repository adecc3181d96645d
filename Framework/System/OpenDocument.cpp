/*
 * Hands an address to whichever opener a process-wide pointer names, at first the shell's. A
 * replacement is not owned here, so it must outlive its time as the current opener.
 */
#include "Framework/System/OpenDocument.h"

#include <windows.h>

#include <shellapi.h>

namespace Marl::System {

namespace {

class ShellOpener : public DocumentOpener {
public:
    bool Open(const std::wstring& address) override {
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        // ShellExecuteW reports success as a value above 32; lower ones are error codes.
        return result > 32;
    }
};

ShellOpener shellOpener;
DocumentOpener* current = &shellOpener;

}  // namespace

DocumentOpener& Opener() { return *current; }
void SetOpener(DocumentOpener* opener) { current = opener != nullptr ? opener : &shellOpener; }

bool OpenDocument(const std::wstring& address) { return current->Open(address); }

}  // namespace Marl::System
