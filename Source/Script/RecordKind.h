#pragma once
#include <string>

#include "Source/Interpreter/Token.h"

namespace Vorn::Script {

// The kinds of definition block. The numbers are fixed: a record's kind
// token carries its kind as a number.
enum RecordKind : int {
    INITIAL_REG = 0,
    FINAL_REG = 1,
    ORDER_REG = 2,
    MOTION_REG = 3,
    IMAGE_LAYER_REG = 4,
    HIT_AREA_REG = 5,
    HIT_EVENT_REG = 6,
    CONDITION_EVENT_REG = 7,
    BALLOON_ORDER_REG = 8,
    BALLOON_MOTION_REG = 9,
    BALLOON_IMAGE_LAYER_REG = 10,
    TEXT_LAYER_REG = 11,
    TEXT_STYLE_REG = 12,
};

// Stands for no kind.
constexpr int RecordKindCount = 13;

// The kind's name; "" for a number outside 0..12.
const std::wstring& RecordKindName(int kind);

// The first kind, in kind order, whose name text begins with; 13 if none.
int RecordKindOf(const std::wstring& text);

// The token of Config slot 0: an IDENTIFIER named after the kind whose
// number is the kind.
Interpreter::Token MakeKindToken(int kind);

}  // namespace Vorn::Script
