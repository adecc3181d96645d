#pragma once

namespace Marl::Speech::Recognition {
class SpeechRecognitionEngine;
}

namespace Vorn::Builtins {

// Asks every registered character, in registry order, to end.
using CharacterExitRequest = void (*)();
// Installed by the characters' side at start-up (and by tests); without one
// only the program's exit flag is set.
void SetCharacterExitRequest(CharacterExitRequest request);

// The first call sets the program's exit flag and asks every character to
// end; later calls do nothing. Shared by every built-in that ends the program.
void RequestProgramExit();

// The recogniser the speech built-ins use; null restores the process-wide one.
void SetSpeechEngine(Marl::Speech::Recognition::SpeechRecognitionEngine* engine);

// ShowAboutDialog, LoadFontFile, LoadImage, Exit and the speech functions.
void RegisterApplicationFunctions();

}  // namespace Vorn::Builtins
