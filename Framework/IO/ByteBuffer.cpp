#include "Framework/IO/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Framework/IO/FileHandle.h"

namespace Marl::IO {

ByteBuffer::~ByteBuffer() { Clear(); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Clear();
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    return *this;
}

unsigned char* ByteBuffer::Reserve(int n) {
    if (n <= 0) return nullptr;
    auto* block = new (std::nothrow) unsigned char[static_cast<size_t>(n)];
    if (block == nullptr) return nullptr;
    // n may be below size_, and the contents are then cut to n bytes.
    int keep = std::min(size_, n);
    if (keep > 0) std::memcpy(block, data_, static_cast<size_t>(keep));
    std::memset(block + keep, 0, static_cast<size_t>(n - keep));
    delete[] data_;
    data_ = block;
    size_ = keep;
    capacity_ = n;
    return data_;
}

unsigned char* ByteBuffer::AllocateForOverwrite(int n) {
    if (n <= 0) return nullptr;
    auto* block = new (std::nothrow) unsigned char[static_cast<size_t>(n)];
    if (block == nullptr) return nullptr;
    delete[] data_;
    data_ = block;
    size_ = capacity_ = n;
    return data_;
}

bool ByteBuffer::Resize(int n) {
    if (n < 0) return false;
    if (n > capacity_ && Reserve(n) == nullptr) return false;
    // Within the capacity only the count changes: going from 10 down to 4 and back to 10 shows the
    // old bytes again.
    size_ = n;
    return true;
}

bool ByteBuffer::ReadFrom(FileHandle& file, unsigned count) {
    if (!file.IsOpen()) return false;
    if (count > 0x7FFFFFFFu) return false;
    int n = static_cast<int>(count);
    if (capacity_ < n) {
        // Doubling a capacity above 0x3FFFFFFF would overflow an int. From a capacity of 100, a
        // count of 120 grows the block to 200 and a count of 500 to 500.
        int grown = capacity_ > 0x3FFFFFFF ? n : std::max(2 * capacity_, n);
        if (Reserve(grown) == nullptr) return false;
    }
    size_ = n;
    if (data_ == nullptr) return n == 0;
    return file.Read(data_, count) == count;
}

bool ByteBuffer::ReadFile(const std::wstring& path) {
    FileHandle file;
    if (!file.Open(path, OpenFlag::Read | OpenFlag::Binary)) return false;
    int size = file.Size();
    if (size < 0) return false;
    return ReadFrom(file, static_cast<unsigned>(size));
}

bool ByteBuffer::WriteFile(const std::wstring& path) const {
    FileHandle file;
    if (!file.Open(path, OpenFlag::Write | OpenFlag::Binary)) return false;
    if (data_ == nullptr || size_ == 0) return file.Close();
    bool written = file.Write(data_, static_cast<unsigned>(size_)) == static_cast<unsigned>(size_);
    // Close stands first so that it runs even when the write fell short.
    return file.Close() && written;
}

void ByteBuffer::Clear() {
    delete[] data_;
    data_ = nullptr;
    size_ = capacity_ = 0;
}

}  // namespace Marl::IO
