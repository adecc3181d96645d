#pragma once
#include <string>

namespace Vorn::Common {

// The recognised speech text of the current frame; empty when none.
extern std::wstring UserInputText;

// Takes the oldest recognised text not yet taken (frame thread, once a frame).
void PollSpeechInput();

}  // namespace Vorn::Common
