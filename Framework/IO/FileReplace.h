#pragma once
#include <functional>
#include <string>

namespace Marl::IO {

// Writes a file so that a failed write never loses the old one: write fills a new
// temporary file beside path, which replaces path only once write answered true.
// On any failure the temporary file is deleted and path is left as it was; a
// read-only path is never replaced.
bool WriteReplacing(const std::wstring& path, const std::function<bool(const std::wstring& temporaryPath)>& write);

}  // namespace Marl::IO
