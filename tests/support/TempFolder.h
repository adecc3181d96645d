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
    // Makes folders below this one down to a folder whose full path has
    // exactly that many characters (more than this folder's), and answers it.
    std::wstring MakeFolderOfLength(std::size_t length) const;

private:
    std::wstring path_;
};

}  // namespace TestSupport
