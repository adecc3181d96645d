#include "Framework/Speech/SpeechRecognitionEngine.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/System/ApplicationDirectory.h"

using Marl::Speech::Recognition::CopyTextSafely;
using Marl::Speech::Recognition::SpeechRecognitionEngine;

namespace {

std::wstring StubPath(const wchar_t* variant) {
    return Marl::System::ApplicationDirectory() + L"\\speech-" + variant + L"\\SpeechRecognition\\JuliusLib_Win32.dll";
}

// Holds the stand-in library loaded on its own, so that its record of calls
// outlives the engine's FreeLibrary.
class StandIn {
public:
    explicit StandIn(const wchar_t* variant = L"full") : module_(LoadLibraryW(StubPath(variant).c_str())) {}
    ~StandIn() {
        if (module_) FreeLibrary(module_);
    }
    bool Loaded() const { return module_ != nullptr; }
    std::wstring Calls() const { return Get<const wchar_t* (*)()>("StubCalls")(); }
    void Reset(bool initialize = true, bool start = true) const { Get<void (*)(bool, bool)>("StubReset")(initialize, start); }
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

}  // namespace

TEST(SpeechRecognitionEngine, WithoutTheLibraryNothingRunsAndNoTextArrives) {
    SpeechRecognitionEngine engine(StubPath(L"missing"));
    EXPECT_EQ(engine.module, nullptr);
    EXPECT_FALSE(engine.InitializeRecognizer(L"C:\\x.jconf"));
    EXPECT_FALSE(engine.Start());
    EXPECT_FALSE(engine.IsStarted());
    EXPECT_EQ(engine.PopRecognizedText(), L"");
    EXPECT_FALSE(engine.LoadRecognizer(L""));
}

TEST(SpeechRecognitionEngine, ALibraryWithoutItsExportsIsLetGo) {
    StandIn standIn(L"noexports");
    ASSERT_TRUE(standIn.Loaded());
    SpeechRecognitionEngine engine(StubPath(L"noexports"));
    EXPECT_EQ(engine.module, nullptr);
    EXPECT_EQ(engine.recognizer, nullptr);
    EXPECT_FALSE(engine.Start());
}

TEST(SpeechRecognitionEngine, StartsOnceTakesTextsInOrderAndStops) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset();
    SpeechRecognitionEngine engine(StubPath(L"full"));
    ASSERT_TRUE(engine.InitializeRecognizer(L"C:\\SpeechRecognition\\dictation\\main.jconf"));
    EXPECT_EQ(standIn.Calls(), L"create|SetTextOption()|Initialize(C:\\SpeechRecognition\\dictation\\main.jconf)");

    EXPECT_TRUE(engine.Start());
    EXPECT_FALSE(engine.Start());
    EXPECT_TRUE(engine.IsStarted());
    ASSERT_TRUE(standIn.Deliver(L"こんにちは"));
    ASSERT_TRUE(standIn.Deliver(L"two"));
    ASSERT_TRUE(standIn.Deliver(L"three"));
    standIn.Deliver(L"other code", 13);
    standIn.Deliver(L"high word", 12 | (1 << 16));
    EXPECT_EQ(engine.PopRecognizedText(), L"こんにちは");
    EXPECT_EQ(engine.PopRecognizedText(), L"two");
    EXPECT_EQ(engine.PopRecognizedText(), L"three");
    EXPECT_EQ(engine.PopRecognizedText(), L"");

    engine.Stop();
    EXPECT_FALSE(engine.IsStarted());
    standIn.Deliver(L"after stop");
    EXPECT_EQ(engine.PopRecognizedText(), L"");
    std::wstring calls = standIn.Calls();
    EXPECT_EQ(calls.substr(calls.find(L"|StartRecognition")), L"|StartRecognition|StopRecognition");
}

TEST(SpeechRecognitionEngine, AFailedInitialisationReleasesTheLibraryOnce) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset(false, true);
    {
        SpeechRecognitionEngine engine(StubPath(L"full"));
        EXPECT_FALSE(engine.InitializeRecognizer(L"cfg"));
        EXPECT_EQ(engine.module, nullptr);
        EXPECT_EQ(engine.recognizer, nullptr);
        EXPECT_FALSE(engine.Start());
    }
    EXPECT_EQ(standIn.Calls(), L"create|SetTextOption()|Initialize(cfg)|destroy");
}

TEST(SpeechRecognitionEngine, AForeignPointerIsReadWithoutFaulting) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset();
    SpeechRecognitionEngine engine(StubPath(L"full"));
    ASSERT_TRUE(engine.InitializeRecognizer(L"cfg"));
    ASSERT_TRUE(engine.Start());
    SendMessageW(engine.ResultWindow(), WM_APP + 6, 12, 0x10);
    EXPECT_EQ(engine.PopRecognizedText(), L"");
}

TEST(CopyTextSafely, StopsAtTheNulTheLimitOrUnreadableMemory) {
    const size_t page = 4096;
    auto* base = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(base, nullptr);
    DWORD old;
    ASSERT_TRUE(VirtualProtect(base + page, page, PAGE_NOACCESS, &old));
    auto* end = reinterpret_cast<wchar_t*>(base + page);

    std::wstring text;
    wcscpy(end - 4, L"abc");
    EXPECT_TRUE(CopyTextSafely(end - 4, 100, text));
    EXPECT_EQ(text, L"abc");

    wmemcpy(end - 4, L"abcd", 4);  // no NUL before the unreadable page
    EXPECT_FALSE(CopyTextSafely(end - 4, 100, text));
    EXPECT_TRUE(CopyTextSafely(end - 4, 2, text));
    EXPECT_EQ(text, L"ab");

    EXPECT_FALSE(CopyTextSafely(nullptr, 100, text));
    VirtualFree(base, 0, MEM_RELEASE);
}
