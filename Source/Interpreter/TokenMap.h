#pragma once
#include <map>
#include <string>

#include "Source/Interpreter/Token.h"

namespace Vorn::Interpreter {

// Name to token, ordered by UTF-16 code units (wchar_t is unsigned 16-bit
// here, so std::wstring's ordering is exactly that).
using TokenMap = std::map<std::wstring, Token>;

}  // namespace Vorn::Interpreter
