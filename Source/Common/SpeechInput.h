#pragma once
#include <string>

#include "Framework/Speech/SpeechRecognitionEngine.h"

namespace Vorn::Common {

// The recognised speech text of the current frame; empty when none.
extern std::wstring UserInputText;

// The process-wide recogniser binding, made on first use (UI thread) with
// the library beside the program.
Marl::Speech::Recognition::SpeechRecognitionEngine& SpeechEngineInstance();

// Start-up: initialises the recogniser when its library is there; without
// it the program runs on without speech input.
void StartSpeechInput();
// Tear-down: a running recognition stops before the characters go.
void StopSpeechInput();

// Takes the oldest recognised text not yet taken (frame thread, once a frame).
void PollSpeechInput();

}  // namespace Vorn::Common
