#pragma once

namespace Marl::Speech::Recognition {
class SpeechRecognitionEngine;
}

namespace Vorn::Builtins {

// The recogniser the speech built-ins use; null restores the process-wide one.
void SetSpeechEngine(Marl::Speech::Recognition::SpeechRecognitionEngine* engine);

// ShowAboutDialog, LoadFontFile, LoadImage, Exit and the speech functions.
void RegisterApplicationFunctions();

}  // namespace Vorn::Builtins
