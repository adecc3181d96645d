#pragma once

namespace Vorn::Builtins {

// The placement built-ins: a script shows, hides, moves, scales, fades,
// orders and rotates its own character, with deferred forms that take effect
// in the next frame. A non-finite number never reaches a position, scale, z,
// frame or angle: such a call leaves the character as it was.
void RegisterPlacementFunctions();

}  // namespace Vorn::Builtins
