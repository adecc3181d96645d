#pragma once
#include <string>

#include "Source/Interpreter/TokenKind.h"

namespace Vorn::Interpreter {

// The unit every piece of script is stored and passed as.
struct Token {
    int kind = INVALID;
    double number = 0.0;
    std::wstring text;

    Token() = default;
    Token(int kind, std::wstring text, double number = 0.0);
};

// A token the system makes from a number: the text is the value with six
// decimals in the current locale; only the number is ever evaluated.
Token MakeNumberToken(double value);
Token MakeStringToken(std::wstring text);
// A boolean becomes the keyword token true or false.
Token MakeBoolToken(bool value);

// "No token": what reading past a statement's end or a failed lookup gives.
extern const Token InvalidToken;
// The bottom of the evaluator's operator stack.
extern const Token OperatorSentinel;

}  // namespace Vorn::Interpreter
