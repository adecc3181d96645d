#pragma once

namespace Vorn::Builtins {

// PostCommand, SetVariable, GetParentID, Dock, PostEvent, GetFuncName and
// CreateBox: commands to characters, variables by name, docking, event
// requests and the current order's name.
void RegisterEventFunctions();

}  // namespace Vorn::Builtins
