#pragma once

namespace Vorn::Builtins {

// Round, Floor, Ceil and Rand.
void RegisterMathFunctions();

}  // namespace Vorn::Builtins
