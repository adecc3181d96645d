#include "Source/Script/RecordRegistry.h"

#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/SectionReader.h"

namespace Vorn::Script {

using Interpreter::ScriptException;

namespace {
const wchar_t* const NoInitialRecordMessage = L"Initial 関数が存在しません。";
const wchar_t* const MissingRecordSuffix = L"は存在しません。";
const wchar_t* const DuplicateNameSuffix = L"が重複しています。";
const wchar_t* const NoFuncNameSuffix = L" の FuncName がありません。";
}  // namespace

void RecordRegistry::Build(const ScriptElement* root) {
    if (root == nullptr) return;
    for (int kind = 0; kind < RecordKindCount; ++kind) {
        const ScriptElement* kindNode = root->FindChild(RecordKindName(kind));
        if (kindNode == nullptr) continue;
        for (const auto& block : kindNode->children) {
            std::vector<RecordSection> sections;
            for (int section = ConfigSection; section < InvalidSection; ++section) {
                const ScriptElement* node = block->FindChild(SectionKindName(section));
                if (node == nullptr) continue;
                sections.push_back(section == ConfigSection ? ReadConfigSection(kind, *node)
                                                            : ReadLineSection(section, *node));
            }
            int index = static_cast<int>(records_.size());
            records_.emplace_back(index, std::move(sections));
            kindIndexes_[static_cast<size_t>(kind)].push_back(index);
        }
    }
    ResolveNames();
}

// Works in two passes: the first collects every FuncName, the second replaces references. One pass
// would miss a record that refers to a later one. With "walk" at index 4, an identifier "walk" in
// a Config slot becomes a FUNC_BLOCK token with number 4 and keeps its text.
void RecordRegistry::ResolveNames() {
    names_.clear();
    for (ScriptRecord& record : records_) {
        std::vector<RecordSection>& sections = record.Sections();
        RecordSection& config = sections.front();
        // The name pass needs a FuncName token: a block without one is a
        // data error, not something to read past.
        if (config.kind != ConfigSection || config.lists.size() < 2 || config.lists[1].empty())
            throw ScriptException(RecordKindName(BuiltKindOf(record.Index())) + NoFuncNameSuffix);
        Interpreter::Token& name = config.lists[1].front();
        name.kind = Interpreter::FUNC_BLOCK;
        name.number = record.Index();
        // Names share one space across kinds, so an order and a motion may not both be called
        // "walk".
        if (names_.count(name.text) != 0) throw ScriptException(name.text + DuplicateNameSuffix);
        names_.emplace(name.text, record.Index());
    }
    for (ScriptRecord& record : records_) {
        RecordSection& config = record.Sections().front();
        // Slot 0 is the kind token: were it resolved, a record named like a
        // kind would take over the kind of every record of that kind.
        for (size_t slot = 1; slot < config.lists.size(); ++slot) {
            for (Interpreter::Token& token : config.lists[slot]) {
                // String literals, numbers and variables keep their meaning even when their text
                // equals a record name. This also passes over the FuncName tokens already
                // converted above.
                if (token.kind != Interpreter::IDENTIFIER) continue;
                auto found = names_.find(token.text);
                // An identifier that names no record is left as it is and raises no error.
                if (found == names_.end()) continue;
                token.kind = Interpreter::FUNC_BLOCK;
                token.number = found->second;
            }
        }
    }
}

const ScriptRecord* RecordRegistry::FirstOfKind(int kind) const {
    for (const ScriptRecord& record : records_) {
        // Records lie in build order, so the first hit is the kind's earliest block.
        if (record.Kind() == kind) return &record;
    }
    return nullptr;
}

const ScriptRecord& RecordRegistry::FindInitialRecord() const {
    const ScriptRecord* record = FirstOfKind(INITIAL_REG);
    if (record == nullptr) throw ScriptException(NoInitialRecordMessage);
    return *record;
}

const ScriptRecord* RecordRegistry::FindFinalRecord() const {
    return FirstOfKind(FINAL_REG);
}

const ScriptRecord& RecordRegistry::FindByName(const std::wstring& name) const {
    auto found = names_.find(name);
    if (found == names_.end()) throw ScriptException(name + MissingRecordSuffix);
    return records_[static_cast<size_t>(found->second)];
}

const ScriptRecord* RecordRegistry::RecordAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &records_[static_cast<size_t>(index)];
}

const std::vector<int>& RecordRegistry::IndexesOfKind(int kind) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<int> none;
    if (kind < 0 || kind >= RecordKindCount) return none;
    return kindIndexes_[static_cast<size_t>(kind)];
}

// Finds the kind from the index lists filled by Build instead of from the record's own kind token,
// so the error message can name the kind even when the front section is not a Config.
int RecordRegistry::BuiltKindOf(int index) const {
    for (int kind = 0; kind < RecordKindCount; ++kind) {
        for (int i : kindIndexes_[static_cast<size_t>(kind)]) {
            if (i == index) return kind;
        }
    }
    return RecordKindCount;
}

}  // namespace Vorn::Script
