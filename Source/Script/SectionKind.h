#pragma once
#include <string>

namespace Vorn::Script {

// The sections of a record. Every record's section list ends with one
// Invalid section, which stands in for any section the record lacks.
enum SectionKind : int {
    ConfigSection = 0,
    ParamSection = 1,
    TextSection = 2,
    CodeInitSection = 3,
    CodeLoopSection = 4,
    InvalidSection = 5,
};

constexpr int SectionKindCount = 6;

// "Config", "Param", "Text", "CodeInit", "CodeLoop", "Invalid"; the first
// five also name the section nodes of the parse tree. "" out of range.
const std::wstring& SectionKindName(int kind);

}  // namespace Vorn::Script
