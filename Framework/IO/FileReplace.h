#pragma once
#include <functional>
#include <string>

namespace Marl::IO {

// Writes a file so that a failed write never loses the old one: write fills a new
// temporary file beside path, which replaces path only once write answered true.
// On any failure the temporary file is deleted and path is left as it was; a
// read-only path is never replaced.
bool WriteReplacing(const std::wstring& path, const std::function<bool(const std::wstring& temporaryPath)>& write);

// Deletes the temporary files that WriteReplacing leaves in folder when the
// process ends during a write, those unchanged for at least minimumAgeSeconds
// (a younger one may belong to a write under way); other files stay. Answers
// how many went.
int RemoveStaleTemporaryFiles(const std::wstring& folder, int minimumAgeSeconds);

}  // namespace Marl::IO
