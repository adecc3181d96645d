#pragma once
#include <vector>

#include "Source/Interpreter/Token.h"

namespace Vorn::Interpreter {

// A statement, a Config value or a queued call; a token's position is its
// index from 0.
using TokenList = std::vector<Token>;

}  // namespace Vorn::Interpreter
