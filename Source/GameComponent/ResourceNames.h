#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Vorn::Script {
class RecordRegistry;
}

// The image, sound and cursor names a character's records write literally,
// collected so that each can be loaded once at start-up.
namespace Vorn::GameComponent {

// For every record of the kind, in registry order: the text of the first
// token of the Config key (of the invalid token when there is none), when
// it is not empty.
void CollectConfigTexts(const Script::RecordRegistry& registry, int kind, int key, std::vector<std::wstring>& out);
// For every record of the kind and every Param line: the text of every
// token standing after exactly item comma tokens (the comma that ends the
// item included), empty texts skipped.
void CollectParamItemTexts(const Script::RecordRegistry& registry, int kind, int item,
                           std::vector<std::wstring>& out);

std::vector<std::wstring> ImageNamesToCheck(const Script::RecordRegistry& registry);
std::vector<std::wstring> SoundNamesToCheck(const Script::RecordRegistry& registry);
std::vector<std::wstring> CursorNamesToCheck(const Script::RecordRegistry& registry);

// Loads each name whose lower-cased extension is one of extensions (every
// name when the list is empty), in order; the first that does not load
// throws the name followed by " が見つかりません。".
void CheckResourceNames(const std::vector<std::wstring>& names, const std::vector<std::wstring>& extensions,
                        const std::function<bool(const std::wstring&)>& load);
std::wstring NotFoundMessage(const std::wstring& name);

}  // namespace Vorn::GameComponent
