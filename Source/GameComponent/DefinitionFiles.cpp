/*
 * Parses script definitions into one shared tree and builds the registry from it in a single step
 * at the end. Names with another extension are skipped without asking for their lines.
 */
#include "Source/GameComponent/DefinitionFiles.h"

#include "Framework/Text/Text.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"

namespace Vorn::GameComponent {

bool IsDefinitionFile(const std::wstring& name) {
    return Marl::Text::ToLower(Marl::Text::ExtensionOfPath(name)) == L".func";
}

void LoadDefinitionFiles(Script::RecordRegistry& registry, const std::vector<std::wstring>& names,
                         const std::function<std::vector<std::wstring>(const std::wstring&)>& lines) {
    Script::ScriptParser parser;
    for (const std::wstring& name : names) {
        if (IsDefinitionFile(name)) parser.Parse(Script::NormaliseScriptLines(lines(name)));
    }
    // Build needs the parsed tree, so it has to come before FreeTree.
    registry.Build(parser.Root());
    parser.FreeTree();
}

}  // namespace Vorn::GameComponent
