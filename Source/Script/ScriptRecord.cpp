/*
 * Answers look-ups into one definition block so that a missing section or slot reads as empty.
 * Kind and Name go through ConfigSlot, which asks GetSection, which relies on the closing section
 * that the constructor ensures.
 */
#include "Source/Script/ScriptRecord.h"

#include "Source/Script/RecordKind.h"

namespace Vorn::Script {

ScriptRecord::ScriptRecord(int index, std::vector<RecordSection> sections)
    : index_(index), sections_(std::move(sections)) {
    // GetSection falls back on back(), so the list must never be empty or end in a real section.
    if (sections_.empty() || sections_.back().kind != InvalidSection) sections_.push_back(RecordSection{});
}

const RecordSection& ScriptRecord::GetSection(int sectionKind) const {
    for (const RecordSection& section : sections_) {
        if (section.kind == sectionKind) return section;
    }
    return sections_.back();
}

const Interpreter::TokenList& ScriptRecord::ConfigSlot(int slot) const {
    static const Interpreter::TokenList none;
    const RecordSection& config = GetSection(ConfigSection);
    if (slot < 0 || static_cast<size_t>(slot) >= config.lists.size()) return none;
    return config.lists[static_cast<size_t>(slot)];
}

int ScriptRecord::Kind() const {
    const Interpreter::TokenList& kindSlot = ConfigSlot(0);
    // A record without a Config section ends here too.
    if (kindSlot.empty()) return RecordKindCount;
    return static_cast<int>(kindSlot.front().number);
}

const std::wstring& ScriptRecord::Name() const {
    static const std::wstring none;
    const Interpreter::TokenList& nameSlot = ConfigSlot(1);
    return nameSlot.empty() ? none : nameSlot.front().text;
}

}  // namespace Vorn::Script
