#pragma once
#include <string>

namespace Marl::IO {

// Creates a new empty file with a name the system makes unique in the
// folder (prefix, then hexadecimal digits, then ".tmp") and answers its
// path; "" when none could be made. Only folders of up to MAX_PATH - 14
// characters take such names, on Wine as on Windows.
std::wstring CreateTemporaryFile(const std::wstring& folder, const std::wstring& prefix);

}  // namespace Marl::IO
