/*
 * Wraps one stream of the C runtime and turns flag bits into the mode text its open call expects.
 * Opening replaces whatever stream was held, and the destructor closes the last one. Without a
 * stream, reads and writes move 0 bytes and the size is -1.
 */
#include "Framework/IO/FileHandle.h"

namespace Marl::IO {

// Append counts only when neither Read nor Write is set. Read, Write, Truncate and Binary together
// give "w+b"; Write alone gives "w", which empties an existing file.
std::wstring OpenModeString(unsigned flags) {
    std::wstring mode;
    bool read = flags & OpenFlag::Read, write = flags & OpenFlag::Write;
    if (read && write)
        mode = (flags & OpenFlag::Truncate) ? L"w+" : L"r+";
    else if (read)
        mode = L"r";
    else if (write)
        mode = L"w";
    else if (flags & OpenFlag::Append)
        mode = L"a";
    if (flags & OpenFlag::Binary) mode += L"b";
    if (flags & OpenFlag::Unicode)
        mode += L",ccs=UNICODE";
    else if (flags & OpenFlag::Utf8)
        mode += L",ccs=UTF-8";
    else if (flags & OpenFlag::Utf16Le)
        mode += L",ccs=UTF_16LE";
    return mode;
}

FileHandle::~FileHandle() { Close(); }

bool FileHandle::Open(const std::wstring& path, unsigned flags) {
    // The old stream is given up even when the new open then fails.
    Close();
    FILE* stream = nullptr;
    if (_wfopen_s(&stream, path.c_str(), OpenModeString(flags).c_str()) != 0) return false;
    stream_ = stream;
    return stream_ != nullptr;
}

int FileHandle::Size() {
    if (stream_ == nullptr) return -1;
    long position = std::ftell(stream_);
    if (position < 0 || std::fseek(stream_, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(stream_);
    if (std::fseek(stream_, position, SEEK_SET) != 0 || size < 0) return -1;
    return static_cast<int>(size);
}

bool FileHandle::Close() {
    if (stream_ == nullptr) return true;
    bool ok = std::fclose(stream_) == 0;
    // Cleared even when fclose reports an error, since the stream may not be used again either
    // way.
    stream_ = nullptr;
    return ok;
}

unsigned FileHandle::Read(void* data, unsigned count) {
    if (stream_ == nullptr || count == 0) return 0;
    // Items of size 1 make the result a byte count, which is short at the end of the file.
    return static_cast<unsigned>(std::fread(data, 1, count, stream_));
}

unsigned FileHandle::Write(const void* data, unsigned count) {
    if (stream_ == nullptr || count == 0) return 0;
    return static_cast<unsigned>(std::fwrite(data, 1, count, stream_));
}

bool FileExists(const std::wstring& path) {
    FileHandle file;
    return file.Open(path, OpenFlag::Read);
}

}  // namespace Marl::IO
