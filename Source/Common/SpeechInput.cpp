#include "Source/Common/SpeechInput.h"

namespace Vorn::Common {

std::wstring UserInputText;

void PollSpeechInput() {
    // Without a recogniser no text ever arrives.
    UserInputText.clear();
}

}  // namespace Vorn::Common
