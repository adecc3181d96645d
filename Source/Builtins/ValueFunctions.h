#pragma once

namespace Vorn::Builtins {

// ExistsValue, LoadValue, SaveValue, EraseValue and ClearValues: the
// character's named values kept between runs. Numbers are stored with six
// decimals, texts as texts, truth values as the words true and false.
void RegisterValueFunctions();

}  // namespace Vorn::Builtins
