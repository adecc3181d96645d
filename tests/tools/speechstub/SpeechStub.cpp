// A stand-in for the outside speech recogniser, for tests only: the same
// file name and exports, a record of every call and results a test can set.
// Built once more with SPEECHSTUB_NO_EXPORTS for a library that lacks them.
#include "Framework/Speech/Recognizer.h"

#include <string>

using Marl::Speech::Recognition::Recognizer;

namespace {

std::wstring calls;
bool initializeResult = true;
bool startResult = true;
HWND resultWindow = nullptr;

void Record(const std::wstring& call) {
    if (!calls.empty()) calls += L"|";
    calls += call;
}

class StubRecognizer final : public Recognizer {
public:
    void Reserved1() override { Record(L"Reserved1"); }
    bool Initialize(const wchar_t* configPath) override {
        Record(L"Initialize(" + std::wstring(configPath ? configPath : L"") + L")");
        return initializeResult;
    }
    bool StartRecognition(HWND window) override {
        Record(L"StartRecognition");
        resultWindow = window;
        return startResult;
    }
    void StopRecognition() override { Record(L"StopRecognition"); }
    void Reserved5() override { Record(L"Reserved5"); }
    void Reserved6() override { Record(L"Reserved6"); }
    void SetTextOption(const wchar_t* text) override {
        Record(L"SetTextOption(" + std::wstring(text ? text : L"") + L")");
    }
};

StubRecognizer* live = nullptr;

}  // namespace

extern "C" {

#ifndef SPEECHSTUB_NO_EXPORTS
__declspec(dllexport) Recognizer* create() {
    Record(L"create");
    if (!live) live = new StubRecognizer;
    return live;
}

__declspec(dllexport) void destroy(Recognizer* recognizer) {
    Record(L"destroy");
    if (recognizer == live) {
        delete live;
        live = nullptr;
    }
}
#endif

// Test controls.
__declspec(dllexport) const wchar_t* StubCalls() { return calls.c_str(); }
__declspec(dllexport) void StubReset(bool initialize, bool start) {
    calls.clear();
    initializeResult = initialize;
    startResult = start;
}
// Delivers a text the way the recogniser would, to the window it was given.
__declspec(dllexport) bool StubDeliver(const wchar_t* text, WPARAM code) {
    if (!resultWindow) return false;
    SendMessageW(resultWindow, Marl::Speech::Recognition::RecognizedTextMessage, code,
                 reinterpret_cast<LPARAM>(text));
    return true;
}
}
