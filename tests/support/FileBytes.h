#pragma once
#include <string>

#include "Framework/IO/ByteBuffer.h"

namespace TestSupport {

// The bytes of a file, for comparing with what a test expects there;
// "<unreadable>" when the file cannot be read.
inline std::string FileBytes(const std::wstring& path) {
    Marl::IO::ByteBuffer buffer;
    if (!buffer.ReadFile(path)) return "<unreadable>";
    return std::string(reinterpret_cast<const char*>(buffer.Data()), static_cast<size_t>(buffer.Size()));
}

}  // namespace TestSupport
