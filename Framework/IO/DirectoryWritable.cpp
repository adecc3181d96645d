#include "Framework/IO/DirectoryWritable.h"

#include <windows.h>

#include "Framework/IO/TemporaryFile.h"

namespace Marl::IO {

namespace {
class RealWritableProbe : public WritableProbe {
public:
    bool OpenAndDelete(const std::wstring& file) override {
        // Closing this handle is what deletes the file, so the success path needs no DeleteFileW.
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_RANDOM_ACCESS | FILE_FLAG_DELETE_ON_CLOSE |
                                        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY |
                                        FILE_ATTRIBUTE_HIDDEN,
                                    nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        CloseHandle(handle);
        return true;
    }
};

RealWritableProbe realProbe;
WritableProbe* currentProbe = &realProbe;
}  // namespace

void SetWritableProbe(WritableProbe* probe) { currentProbe = probe != nullptr ? probe : &realProbe; }

bool IsDirectoryWritable(const std::wstring& folder) {
    const std::wstring name = CreateTemporaryFile(folder, L"TMP");
    if (name.empty()) return false;
    if (currentProbe->OpenAndDelete(name)) return true;
    // The name step already created the file; it must not stay behind.
    DeleteFileW(name.c_str());
    return false;
}

}  // namespace Marl::IO
