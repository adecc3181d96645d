/*
 * Ties kind numbers to block names through one table: RecordKindName reads it by number,
 * RecordKindOf searches it by text, and MakeKindToken puts both name and number into one token.
 */
#include "Source/Script/RecordKind.h"

#include <array>

#include "Framework/Text/TextAt.h"

namespace Vorn::Script {

namespace {
const std::array<std::wstring, RecordKindCount>& KindNames() {
    // A name's position is its kind number, so the order must follow the RecordKind enum.
    static const std::array<std::wstring, RecordKindCount> names = {
        L"INITIAL_REG",        L"FINAL_REG",           L"ORDER_REG",
        L"MOTION_REG",         L"IMAGE_LAYER_REG",     L"HIT_AREA_REG",
        L"HIT_EVENT_REG",      L"CONDITION_EVENT_REG", L"BALLOON_ORDER_REG",
        L"BALLOON_MOTION_REG", L"BALLOON_IMAGE_LAYER_REG", L"TEXT_LAYER_REG",
        L"TEXT_STYLE_REG",
    };
    return names;
}
}  // namespace

const std::wstring& RecordKindName(int kind) {
    return Marl::Text::TextAt(KindNames(), kind);
}

int RecordKindOf(const std::wstring& text) {
    for (int kind = 0; kind < RecordKindCount; ++kind) {
        const std::wstring& name = RecordKindName(kind);
        // The match is anchored at the start: "BALLOON_ORDER_REG>" gives 8, not the 2 of
        // ORDER_REG. Text shorter than a name does not match it.
        if (text.compare(0, name.size(), name) == 0) return kind;
    }
    return RecordKindCount;
}

Interpreter::Token MakeKindToken(int kind) {
    return Interpreter::Token(Interpreter::IDENTIFIER, RecordKindName(kind), static_cast<double>(kind));
}

}  // namespace Vorn::Script
