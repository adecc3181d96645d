/*
 * Creates shell links in temporary folders and judges them by what the shell itself reads back.
 * ReadLink loads the saved file through COM into a LinkRead, which is compared with the values
 * given to CreateShortcut. The other cases cover a missing folder and the calling thread's COM
 * state.
 */
#include "Framework/System/Shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include "Framework/IO/FileHandle.h"
#include "Framework/System/ApplicationDirectory.h"
#include "support/TempFolder.h"

using namespace Marl::System;

namespace {

struct LinkRead {
    std::wstring path;
    std::wstring folder;
    std::wstring arguments;
};

// Loads a link back through the shell's own object.
LinkRead ReadLink(const std::wstring& file) {
    LinkRead read;
    CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    // When any step fails the texts stay empty, and the caller's comparison of path and folder
    // reports it.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* persist = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
                wchar_t buffer[MAX_PATH] = {};
                link->GetPath(buffer, MAX_PATH, nullptr, 0);
                read.path = buffer;
                // Cleared before each getter, so one that writes nothing gives empty text and not
                // the previous value.
                buffer[0] = 0;
                link->GetWorkingDirectory(buffer, MAX_PATH);
                read.folder = buffer;
                buffer[0] = 0;
                link->GetArguments(buffer, MAX_PATH);
                read.arguments = buffer;
            }
            persist->Release();
        }
        // Both interfaces have to be released before CoUninitialize.
        link->Release();
    }
    CoUninitialize();
    return read;
}

TEST(Shortcut, WritesALinkThatLoadsBackInATemporaryFolder) {
    TestSupport::TempFolder folder;
    std::wstring target = ApplicationDirectory() + L"\\versioned_listed.exe";
    std::wstring link = folder / L"Lanternmoth.lnk";
    ASSERT_TRUE(CreateShortcut(link, target, L"ignored", ApplicationDirectory()));
    EXPECT_TRUE(Marl::IO::FileExists(link));
    LinkRead read = ReadLink(link);
    EXPECT_EQ(CompareStringOrdinal(read.path.c_str(), -1, target.c_str(), -1, TRUE), CSTR_EQUAL) << read.path;
    EXPECT_EQ(read.folder, ApplicationDirectory());
    // The third argument, L"ignored", does not end up in the link's arguments.
    EXPECT_EQ(read.arguments, L"");
}

TEST(Shortcut, AFolderThatIsMissingGivesFalse) {
    TestSupport::TempFolder folder;
    // The folder "missing" is never made, and the call must not create it.
    std::wstring link = folder / L"missing\\Lanternmoth.lnk";
    EXPECT_FALSE(CreateShortcut(link, ApplicationDirectory() + L"\\versioned_listed.exe", L"", folder.Path()));
    EXPECT_FALSE(Marl::IO::FileExists(link));
}

TEST(Shortcut, LeavesComUsableOnTheCallingThread) {
    // S_OK demands that COM is not yet initialised on this thread; S_FALSE here would mean an
    // earlier case left it so.
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    TestSupport::TempFolder folder;
    EXPECT_TRUE(CreateShortcut(folder / L"a.lnk", ApplicationDirectory() + L"\\versioned_listed.exe", L"",
                               folder.Path()));
    // Our own initialisation is still in place: a second one only counts.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    // S_FALSE counts as a success too, so two calls are needed to balance both initialisations.
    CoUninitialize();
    CoUninitialize();
}

}  // namespace
