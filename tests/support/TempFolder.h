#pragma once
#include <string>

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

    // Writes bytes to a file below the folder, creating sub-folders.
    void WriteFile(const std::wstring& relative, const std::string& bytes) const;
    void MakeFolder(const std::wstring& relative) const;

private:
    std::wstring path_;
};

}  // namespace TestSupport
