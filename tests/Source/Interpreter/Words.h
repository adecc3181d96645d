#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace InterpreterTest {

// A statement written as space-separated words, so that the interpreter's
// tests need no tokenizer: "quoted" is a STRING, $name a VARIABLE, a word
// starting with a digit or "." a NUMBER, any spelling of a keyword, operator
// or separator (also UNARY_PLUS, UNARY_MINUS) that kind, anything else an
// IDENTIFIER.
Vorn::Interpreter::TokenList Words(const std::wstring& text);

}  // namespace InterpreterTest
