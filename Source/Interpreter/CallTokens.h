#pragma once
#include <string>

#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {

// A call to run later as a statement of its own: name ( ), name ( a ) or
// name ( a , b ). Argument tokens are NUMBER tokens with six-decimal text
// (MakeNumberToken) or STRING tokens (MakeStringToken).
TokenList MakeCallTokens(const std::wstring& name);
TokenList MakeCallTokens(const std::wstring& name, const Token& argument);
TokenList MakeCallTokens(const std::wstring& name, const Token& first, const Token& second);

}  // namespace Vorn::Interpreter
