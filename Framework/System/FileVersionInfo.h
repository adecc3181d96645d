#pragma once
#include <memory>
#include <string>

namespace Marl::System {

// The version resource of one executable file and its translation list.
class FileVersionInfo {
public:
    FileVersionInfo() = default;
    ~FileVersionInfo();
    FileVersionInfo(const FileVersionInfo&) = delete;
    FileVersionInfo& operator=(const FileVersionInfo&) = delete;

    // False when the file has no version resource or no translation list.
    bool Load(const std::wstring& path);
    void Clear();
    // A string of the resource: first under the file's own translations,
    // then under every documented language and code page; "" when none.
    std::wstring GetString(const std::wstring& name) const;

    bool IsLoaded() const { return block_ != nullptr; }
    unsigned TranslationBytes() const { return translationBytes_; }

private:
    std::unique_ptr<unsigned char[]> block_;
    const unsigned short* translations_ = nullptr;
    unsigned translationBytes_ = 0;
};

}  // namespace Marl::System
