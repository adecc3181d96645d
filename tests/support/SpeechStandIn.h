#pragma once
#include <windows.h>

#include <string>

#include "Framework/System/ApplicationDirectory.h"

namespace TestSupport {

// Where the test build puts the stand-in recogniser of that variant
// ("full", "noexports"; "missing" names no file).
inline std::wstring SpeechStubPath(const wchar_t* variant) {
    return Marl::System::ApplicationDirectory() + L"\\speech-" + variant + L"\\SpeechRecognition\\JuliusLib_Win32.dll";
}

// Holds the stand-in recogniser loaded on its own, to reach its test
// exports and so that its record of calls outlives the engine's FreeLibrary.
class SpeechStandIn {
public:
    explicit SpeechStandIn(const wchar_t* variant = L"full") : module_(LoadLibraryW(SpeechStubPath(variant).c_str())) {}
    ~SpeechStandIn() {
        if (module_) FreeLibrary(module_);
    }
    SpeechStandIn(const SpeechStandIn&) = delete;
    SpeechStandIn& operator=(const SpeechStandIn&) = delete;

    bool Loaded() const { return module_ != nullptr; }
    std::wstring Calls() const { return Get<const wchar_t* (*)()>("StubCalls")(); }
    void Reset(bool initialize = true, bool start = true) const {
        Get<void (*)(bool, bool)>("StubReset")(initialize, start);
    }
    bool Deliver(const wchar_t* text, WPARAM code = 12) const {
        return Get<bool (*)(const wchar_t*, WPARAM)>("StubDeliver")(text, code);
    }

private:
    template <class F>
    F Get(const char* name) const {
        return reinterpret_cast<F>(GetProcAddress(module_, name));
    }
    HMODULE module_;
};

}  // namespace TestSupport
