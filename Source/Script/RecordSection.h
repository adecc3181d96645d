#pragma once
#include <vector>

#include "Source/Interpreter/TokenList.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::Script {

// One section of a record: a Config section holds one list per slot of
// its kind's schema, the others one list per non-empty line.
struct RecordSection {
    int kind = InvalidSection;
    std::vector<Interpreter::TokenList> lists;
};

}  // namespace Vorn::Script
