#pragma once

namespace Vorn::Builtins {

// ToInt, ToNum, ToStr, ToBool and ToFixed.
void RegisterConversionFunctions();

}  // namespace Vorn::Builtins
