#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace TestSupport {

// One line per list: operands as KIND(text), everything else by its kind
// name, separated by single spaces; FUNC_BLOCK adds its record index.
std::wstring DumpTokens(const Vorn::Interpreter::TokenList& tokens);

}  // namespace TestSupport
