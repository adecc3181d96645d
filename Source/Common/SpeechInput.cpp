#include "Source/Common/SpeechInput.h"

#include <atomic>

#include "Framework/System/ApplicationDirectory.h"

namespace Vorn::Common {

std::wstring UserInputText;

namespace {

// Set once the binding exists, so that frames run before start-up made it
// (or without it) never make its window on the frame thread.
std::atomic<Marl::Speech::Recognition::SpeechRecognitionEngine*> madeEngine{nullptr};

std::wstring SpeechFolder() { return Marl::System::ApplicationDirectory() + L"\\SpeechRecognition"; }

}  // namespace

Marl::Speech::Recognition::SpeechRecognitionEngine& SpeechEngineInstance() {
    static Marl::Speech::Recognition::SpeechRecognitionEngine engine(SpeechFolder() + L"\\JuliusLib_Win32.dll");
    madeEngine = &engine;
    return engine;
}

void StartSpeechInput() { SpeechEngineInstance().InitializeRecognizer(SpeechFolder() + L"\\dictation\\main.jconf"); }

void StopSpeechInput() {
    if (auto* engine = madeEngine.load()) engine->Stop();
}

void PollSpeechInput() {
    auto* engine = madeEngine.load();
    UserInputText = engine ? engine->PopRecognizedText() : std::wstring();
}

}  // namespace Vorn::Common
