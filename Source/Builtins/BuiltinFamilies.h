#pragma once

namespace Vorn::Builtins {

// Fills the process-wide name table with every family of built-ins. Called
// once at start-up, before any script runs or any thread starts; later calls
// change nothing.
void RegisterBuiltinFamilies();

}  // namespace Vorn::Builtins
