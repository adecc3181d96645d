#pragma once

namespace Vorn::Builtins {

// The balloon built-ins: scripts create their character's balloons, start
// balloon orders, queue opening and closing transitions, end balloons at
// once, move them, read and set their frame numbers and raise them, all
// through the character's balloon manager.
void RegisterBalloonFunctions();

}  // namespace Vorn::Builtins
