/*
 * Gathers resource names from the tokens of a character's records without evaluating them, then
 * tries to load them. The collectors append to a shared list in a fixed order of kinds and
 * entries, which decides the missing name that is reported first. Repeated names are kept and
 * loaded again.
 */
#include "Source/GameComponent/ResourceNames.h"

#include <algorithm>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

using namespace Vorn::Script;

void CollectConfigTexts(const RecordRegistry& registry, int kind, int key, std::vector<std::wstring>& out) {
    for (int index : registry.IndexesOfKind(kind)) {
        const ScriptRecord* record = registry.RecordAt(index);
        if (record == nullptr) continue;
        const Interpreter::TokenList& tokens = record->ConfigSlot(key);
        // Only the first token counts: when an entry is an expression of several tokens, the rest
        // is not looked at.
        const std::wstring& text = tokens.empty() ? Interpreter::InvalidToken.text : tokens.front().text;
        if (!text.empty()) out.push_back(text);
    }
}

void CollectParamItemTexts(const RecordRegistry& registry, int kind, int item, std::vector<std::wstring>& out) {
    for (int index : registry.IndexesOfKind(kind)) {
        const ScriptRecord* record = registry.RecordAt(index);
        if (record == nullptr) continue;
        for (const Interpreter::TokenList& line : record->GetSection(ParamSection).lists) {
            int commas = 0;
            for (const Interpreter::Token& token : line) {
                // The count rises after the comparison, so a comma belongs to the item it ends. In
                // a,b,c with item 1, the first comma is compared at 0, b and the second comma at
                // 1, and c at 2.
                bool comma = token.kind == Interpreter::SEP_COMMA;
                if (commas == item && !token.text.empty()) out.push_back(token.text);
                if (comma) ++commas;
            }
        }
    }
}

namespace {
const int PictureKinds[] = {MOTION_REG, IMAGE_LAYER_REG, BALLOON_MOTION_REG, BALLOON_IMAGE_LAYER_REG};
}

// Config names of the four kinds come first, then item 6 of their Param lines; item 7 of the same
// lines goes to the sounds.
std::vector<std::wstring> ImageNamesToCheck(const RecordRegistry& registry) {
    std::vector<std::wstring> names;
    for (int kind : PictureKinds) CollectConfigTexts(registry, kind, 2, names);
    for (int kind : PictureKinds) CollectParamItemTexts(registry, kind, 6, names);
    return names;
}

std::vector<std::wstring> SoundNamesToCheck(const RecordRegistry& registry) {
    std::vector<std::wstring> names;
    CollectConfigTexts(registry, ORDER_REG, 5, names);
    CollectConfigTexts(registry, ORDER_REG, 7, names);
    CollectConfigTexts(registry, ORDER_REG, 8, names);
    CollectConfigTexts(registry, HIT_EVENT_REG, 3, names);
    CollectConfigTexts(registry, BALLOON_ORDER_REG, 7, names);
    for (int kind : PictureKinds) CollectParamItemTexts(registry, kind, 7, names);
    return names;
}

std::vector<std::wstring> CursorNamesToCheck(const RecordRegistry& registry) {
    std::vector<std::wstring> names;
    CollectConfigTexts(registry, ORDER_REG, 9, names);
    CollectConfigTexts(registry, HIT_EVENT_REG, 4, names);
    return names;
}

std::wstring NotFoundMessage(const std::wstring& name) { return name + L" が見つかりません。"; }

void CheckResourceNames(const std::vector<std::wstring>& names, const std::vector<std::wstring>& extensions,
                        const std::function<bool(const std::wstring&)>& load) {
    for (const std::wstring& name : names) {
        // Collected texts can be variable names or operators, since tokens are taken as they
        // stand. A name whose extension is not listed is therefore passed over, not reported as
        // missing. Only the name's side is lower-cased, so the list must be in lower case already.
        if (!extensions.empty()) {
            std::wstring extension = Marl::Text::ToLower(Marl::Text::ExtensionOfPath(name));
            if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
        }
        // Throwing ends the check, so later names are not tried.
        if (!load(name)) throw Interpreter::ScriptException(NotFoundMessage(name));
    }
}

}  // namespace Vorn::GameComponent
