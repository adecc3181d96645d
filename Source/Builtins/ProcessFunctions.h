#pragma once

namespace Vorn::Builtins {

// CreateProcess, Execute, Url and SetVariablesFromFile.
void RegisterProcessFunctions();

}  // namespace Vorn::Builtins
