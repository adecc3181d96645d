#pragma once

namespace Vorn::Builtins {

// The sound built-ins: a script mutes and unmutes its own character and plays
// one-shot sounds from the character's data.
void RegisterSoundFunctions();

}  // namespace Vorn::Builtins
