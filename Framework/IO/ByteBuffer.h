#pragma once
#include <cstddef>
#include <string>

namespace Marl::IO {

class FileHandle;

// An owned byte block that grows with zero fill; moved between owners,
// never copied.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;

    // Grows the block to n bytes, keeping the bytes in use and zeroing the
    // rest; null for 0 or when the memory cannot be had.
    unsigned char* Reserve(int n);
    // Replaces the block with one of n bytes that the caller fills at once:
    // nothing is kept or zeroed, size and capacity become n. Null, with the
    // buffer unchanged, for n <= 0 or when the memory cannot be had.
    unsigned char* AllocateForOverwrite(int n);
    // Reads count bytes from the stream's position; the size becomes count.
    bool ReadFrom(FileHandle& file, unsigned count);
    bool ReadFile(const std::wstring& path);
    bool WriteFile(const std::wstring& path) const;
    void Clear();
    // Sets the number of bytes in use, growing the block when needed.
    bool Resize(int n);

    unsigned char* Data() { return data_; }
    const unsigned char* Data() const { return data_; }
    int Size() const { return size_; }
    int Capacity() const { return capacity_; }
    bool IsEmpty() const { return data_ == nullptr || size_ == 0; }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
};

}  // namespace Marl::IO
