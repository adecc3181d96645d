#pragma once
#include <windows.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>

#include "Framework/Gui/Widget.h"
#include "Framework/Gui/WidgetListeners.h"
#include "Framework/Speech/Recognizer.h"
#include "Framework/Threading/CriticalSection.h"

namespace Marl::Speech::Recognition {

// Binds the outside recogniser library when it is present. Without it every
// operation reports that recognition is not running and no text arrives.
class SpeechRecognitionEngine : public Marl::Gui::OnAppListener {
public:
    explicit SpeechRecognitionEngine(const std::wstring& libraryPath);
    ~SpeechRecognitionEngine() override;
    SpeechRecognitionEngine(const SpeechRecognitionEngine&) = delete;
    SpeechRecognitionEngine& operator=(const SpeechRecognitionEngine&) = delete;

    bool LoadRecognizer(const std::wstring& libraryPath);
    // Start-up: empty text option, then Initialize; on failure the library
    // is released and the engine stays without a recogniser.
    bool InitializeRecognizer(const std::wstring& configPath);
    // Only with a recogniser and not yet started; true when it started now.
    bool Start();
    void Stop();
    bool IsStarted() const { return started; }

    void OnApp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    // The oldest text not yet taken; empty when none waits.
    std::wstring PopRecognizedText();
    HWND ResultWindow() const { return hiddenWidget_->Handle(); }

    HMODULE module = nullptr;
    Recognizer* recognizer = nullptr;
    // Written by the built-ins on the frame thread, read by OnApp on the
    // user-interface thread.
    std::atomic<bool> started{false};

private:
    void ReleaseLibrary();

    std::unique_ptr<Marl::Gui::Widget> hiddenWidget_;
    std::deque<std::wstring> texts_;
    Marl::Threading::CriticalSection textLock_;
};

// Copies a NUL-terminated UTF-16 text at an address that may mean nothing
// in this process, reading no more than maxChars and never faulting.
// False when the memory cannot be read before a NUL is found.
bool CopyTextSafely(const void* address, size_t maxChars, std::wstring& text);

}  // namespace Marl::Speech::Recognition
