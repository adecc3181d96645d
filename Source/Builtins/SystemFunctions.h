#pragma once
#include <string>

namespace Vorn::Builtins {

// Asks every registered character, in registry order, to end; tests
// install their own, null restores the registry's characters.
using EndEveryCharacter = void (*)();
void SetEndEveryCharacter(EndEveryCharacter end);

// The program's end as scripts ask for it: the first request sets the exit
// flag and asks every character to end; later requests do nothing.
void RequestProgramExit();

// The start-up shortcut: the user's start-up folder + "\" + the program's
// file name without extension + ".lnk"; "" when the folder is unknown, so
// that nothing is written or deleted elsewhere.
std::wstring StartupShortcutPath();

// Display, start-up registration, volume, recycle bin, shutdown and
// restart, the foreground program and key strokes.
void RegisterSystemFunctions();

}  // namespace Vorn::Builtins
