#include "Source/Interpreter/TokenKind.h"

#include <array>

#include "Framework/Text/TextAt.h"

namespace Vorn::Interpreter {

namespace {
// Within each searched range a two-character spelling stands before the
// one-character spelling that begins it, so the first match is the longest.
const std::array<std::wstring, TokenKindCount>& NameTable() {
    static const std::array<std::wstring, TokenKindCount> names = {
        L"IDENTIFIER", L"NUMBER", L"STRING", L"FUNC_BLOCK", L"VARIABLE",
        L"KEYWORD_BEGIN",
        L"number", L"string", L"bool", L"true", L"false",
        L"if", L"elseif", L"else", L"endif", L"return",
        L"KEYWORD_END",
        L"OPERATOR_BEGIN",
        L"==", L"!=", L">=", L">", L"<=", L"<",
        L"+=", L"-=", L"*=", L"/=", L"%=", L"&=", L"^=", L"|=",
        L"=", L"+", L"-", L"*", L"/", L"%", L"!", L"&&", L"||", L"~", L"&", L"|", L"^", L".", L"?",
        L"DUMMY_OPERATOR", L"UNARY_PLUS", L"UNARY_MINUS",
        L"OPERATOR_END",
        L"SEPARATOR_BEGIN",
        L";", L",", L":", L"(", L")", L"[", L"]",
        L"SEPARATOR_END",
        L"INVALID",
    };
    return names;
}
}  // namespace

const std::wstring& TokenKindName(int kind) {
    return Marl::Text::TextAt(NameTable(), kind);
}

bool IsKeywordKind(int kind) {
    return kind >= FirstKeywordKind && kind <= LastKeywordKind;
}

}  // namespace Vorn::Interpreter
