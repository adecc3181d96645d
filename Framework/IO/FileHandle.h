#pragma once
#include <cstdio>
#include <string>

namespace Marl::IO {

// Bit flags from which the runtime's open mode text is built.
namespace OpenFlag {
constexpr unsigned Read = 0x1;
constexpr unsigned Write = 0x2;
constexpr unsigned Append = 0x4;
constexpr unsigned Truncate = 0x8;
constexpr unsigned Binary = 0x10;
constexpr unsigned Unicode = 0x10000;
constexpr unsigned Utf8 = 0x20000;
constexpr unsigned Utf16Le = 0x40000;
}  // namespace OpenFlag

std::wstring OpenModeString(unsigned flags);

// The owner of one open stream of the runtime library.
class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Open(const std::wstring& path, unsigned flags);
    // The size in bytes, keeping the position; -1 when unknown.
    int Size();
    // True when the stream was closed cleanly (flushed), or none was held.
    bool Close();

    bool IsOpen() const { return stream_ != nullptr; }
    unsigned Read(void* data, unsigned count);
    unsigned Write(const void* data, unsigned count);
    FILE* Stream() { return stream_; }

private:
    FILE* stream_ = nullptr;
};

// True when the file opens for reading.
bool FileExists(const std::wstring& path);

}  // namespace Marl::IO
