/*
 * Builds a shell link in memory through COM and saves it to disk through the link's own
 * IPersistFile interface. Only the result of Save decides the answer.
 */
#include "Framework/System/Shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shobjidl.h>

namespace Marl::System {

bool CreateShortcut(const std::wstring& linkPath, const std::wstring& target, const std::wstring&,
                    const std::wstring& workingFolder) {
    HRESULT init = CoInitialize(nullptr);
    // S_FALSE means COM was already initialised on this thread; it still counts as a call that
    // CoUninitialize must balance. A failed call must not be balanced, hence the early return.
    if (init != S_OK && init != S_FALSE) return false;
    bool saved = false;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            link->SetPath(target.c_str());
            link->SetArguments(L"");
            link->SetWorkingDirectory(workingFolder.c_str());
            link->SetDescription(L"");
            HRESULT result = file->Save(linkPath.c_str(), TRUE);
            saved = result == S_OK || result == S_FALSE;
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return saved;
}

}  // namespace Marl::System
