/*
 * Builds tokens from plain values and defines the two shared marker tokens.
 */
#include "Source/Interpreter/Token.h"

#include <utility>

#include "Framework/Text/Text.h"

namespace Vorn::Interpreter {

Token::Token(int kind, std::wstring text, double number) : kind(kind), number(number), text(std::move(text)) {}

Token MakeNumberToken(double value) {
    return Token(NUMBER, Marl::Text::DoubleToString(6, value), value);
}

Token MakeStringToken(std::wstring text) {
    return Token(STRING, std::move(text), 0.0);
}

Token MakeBoolToken(bool value) {
    // The kind alone carries the value: number stays 0.0 for true as well, and the text is the
    // keyword's spelling.
    int kind = value ? KEYWORD_TRUE : KEYWORD_FALSE;
    return Token(kind, TokenKindName(kind), 0.0);
}

const Token InvalidToken(INVALID, L"", 0.0);
const Token OperatorSentinel(DUMMY_OPERATOR, L"", 0.0);

}  // namespace Vorn::Interpreter
