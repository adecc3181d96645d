#pragma once
#include <string>

namespace Marl::System {

// Opening an address or document with the shell's "open" verb, which would
// start a browser or another program: tests install their own opener.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // True when the shell took the address.
    virtual bool Open(const std::wstring& address) = 0;
};

DocumentOpener& Opener();
// Installs a replacement (tests only); null restores the shell.
void SetOpener(DocumentOpener* opener);

// Opens the address in its default handler through the current opener.
bool OpenDocument(const std::wstring& address);

}  // namespace Marl::System
