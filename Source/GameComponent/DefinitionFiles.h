#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Vorn::Script {
class RecordRegistry;
}

namespace Vorn::GameComponent {

// True for a name whose lower-cased extension is ".func".
bool IsDefinitionFile(const std::wstring& name);

// Parses every definition file among the names, in their order, into one
// tree and builds the registry from it, so the blocks of all files are
// registered in file order. lines gives a file's text lines.
void LoadDefinitionFiles(Script::RecordRegistry& registry, const std::vector<std::wstring>& names,
                         const std::function<std::vector<std::wstring>(const std::wstring&)>& lines);

}  // namespace Vorn::GameComponent
