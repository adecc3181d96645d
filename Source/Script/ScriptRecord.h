#pragma once
#include <string>
#include <vector>

#include "Source/Script/RecordSection.h"

namespace Vorn::Script {

// One definition block: its index in the registry and its sections, in
// the order Config, Param, Text, CodeInit, CodeLoop (those present), always
// ending with an Invalid section without lists.
class ScriptRecord {
public:
    ScriptRecord(int index, std::vector<RecordSection> sections);

    int Index() const { return index_; }
    // The first section of that kind, or the closing Invalid one: a missing
    // section reads as a section without lines.
    const RecordSection& GetSection(int sectionKind) const;
    // Config slot by the kind's key order; an empty list when the record
    // has no such slot.
    const Interpreter::TokenList& ConfigSlot(int slot) const;
    // The record kind carried by the kind token; 13 when there is none.
    int Kind() const;
    // The text of the first FuncName token; "" when there is none.
    const std::wstring& Name() const;

    const std::vector<RecordSection>& Sections() const { return sections_; }
    std::vector<RecordSection>& Sections() { return sections_; }

private:
    int index_;
    std::vector<RecordSection> sections_;
};

}  // namespace Vorn::Script
