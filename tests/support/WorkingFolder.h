#pragma once
#include <windows.h>

#include <string>

namespace TestSupport {

// Makes a folder the process's working folder for the life of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::wstring& folder) {
        DWORD needed = GetCurrentDirectoryW(0, nullptr);
        previous_.resize(needed);
        previous_.resize(GetCurrentDirectoryW(needed, previous_.data()));
        changed_ = SetCurrentDirectoryW(folder.c_str()) != FALSE;
    }
    ~WorkingFolder() { SetCurrentDirectoryW(previous_.c_str()); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Changed() const { return changed_; }

private:
    std::wstring previous_;
    bool changed_ = false;
};

}  // namespace TestSupport
