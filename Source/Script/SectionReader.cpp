#include "Source/Script/SectionReader.h"

#include "Source/Script/RecordKind.h"
#include "Source/Script/RecordSchema.h"
#include "Source/Script/ScriptLexer.h"

namespace Vorn::Script {

RecordSection ReadConfigSection(int recordKind, const ScriptElement& node) {
    RecordSection section;
    if (recordKind < 0 || recordKind >= RecordKindCount) return section;
    section.kind = ConfigSection;
    section.lists.resize(RecordSchema(recordKind).size());
    section.lists[0].push_back(MakeKindToken(recordKind));
    for (const auto& item : node.items) {
        int slot = ConfigSlotOf(recordKind, item->key);
        // Slot 0 holds the record's kind token. A key spelt like the kind
        // is ignored on purpose: "ORDER_REG = 0" would otherwise replace it
        // and turn an order into the initial record.
        if (slot <= 0) continue;
        section.lists[static_cast<size_t>(slot)] = ScriptLexer::Tokenize(item->value);
    }
    return section;
}

RecordSection ReadLineSection(int sectionKind, const ScriptElement& node) {
    RecordSection section;
    section.kind = sectionKind;
    for (const auto& item : node.items) {
        if (item->value.empty()) continue;
        section.lists.push_back(ScriptLexer::Tokenize(item->value));
    }
    return section;
}

}  // namespace Vorn::Script
