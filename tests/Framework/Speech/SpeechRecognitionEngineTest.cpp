#include "Framework/Speech/SpeechRecognitionEngine.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

#include "support/SpeechStandIn.h"

using Marl::Speech::Recognition::CopyTextSafely;
using Marl::Speech::Recognition::SpeechRecognitionEngine;
using TestSupport::SpeechStubPath;
using StandIn = TestSupport::SpeechStandIn;

TEST(SpeechRecognitionEngine, WithoutTheLibraryNothingRunsAndNoTextArrives) {
    SpeechRecognitionEngine engine(SpeechStubPath(L"missing"));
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
    SpeechRecognitionEngine engine(SpeechStubPath(L"noexports"));
    EXPECT_EQ(engine.module, nullptr);
    EXPECT_EQ(engine.recognizer, nullptr);
    EXPECT_FALSE(engine.Start());
}

TEST(SpeechRecognitionEngine, StartsOnceTakesTextsInOrderAndStops) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset();
    SpeechRecognitionEngine engine(SpeechStubPath(L"full"));
    ASSERT_TRUE(engine.InitializeRecognizer(L"C:\\SpeechRecognition\\dictation\\main.jconf"));
    EXPECT_EQ(standIn.Calls(), L"create|SetTextOption()|Initialize(C:\\SpeechRecognition\\dictation\\main.jconf)");

    EXPECT_TRUE(engine.Start());
    // A second Start is refused while the first is in force, and the log checked at the end shows
    // a single StartRecognition.
    EXPECT_FALSE(engine.Start());
    EXPECT_TRUE(engine.IsStarted());
    ASSERT_TRUE(standIn.Deliver(L"こんにちは"));
    ASSERT_TRUE(standIn.Deliver(L"two"));
    ASSERT_TRUE(standIn.Deliver(L"three"));
    // Neither of these texts may arrive. The second code is 65548, whose low word is 12, so the
    // whole value has to match and not just its low word.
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
    // The log is cut at the first StartRecognition, since the calls before it were checked above.
    EXPECT_EQ(calls.substr(calls.find(L"|StartRecognition")), L"|StartRecognition|StopRecognition");
}

TEST(SpeechRecognitionEngine, AFailedInitialisationReleasesTheLibraryOnce) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset(false, true);
    {
        // The inner scope destroys the engine before the log is read, so a second destroy made by
        // its destructor would show up there.
        SpeechRecognitionEngine engine(SpeechStubPath(L"full"));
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
    SpeechRecognitionEngine engine(SpeechStubPath(L"full"));
    ASSERT_TRUE(engine.InitializeRecognizer(L"cfg"));
    ASSERT_TRUE(engine.Start());
    // 0x10 lies in the lowest 64 KB of the address space, which Windows keeps unmapped, so reading
    // it as text would fault. SendMessageW returns after the window has handled the message, so no
    // wait is needed before the pop.
    SendMessageW(engine.ResultWindow(), WM_APP + 6, 12, 0x10);
    EXPECT_EQ(engine.PopRecognizedText(), L"");
}

// The frame thread's built-ins write the flag and the user-interface
// thread's result handler reads it.
TEST(SpeechRecognitionEngine, TheStartedFlagIsSafeToShareBetweenThreads) {
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own.
    EXPECT_TRUE((std::is_same_v<decltype(SpeechRecognitionEngine::started), std::atomic<bool>>));
    EXPECT_TRUE(std::atomic<bool>::is_always_lock_free);
}

TEST(CopyTextSafely, StopsAtTheNulTheLimitOrUnreadableMemory) {
    const size_t page = 4096;
    auto* base = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(base, nullptr);
    DWORD old;
    // The second page becomes unreadable, so a read even one character past the first page faults.
    ASSERT_TRUE(VirtualProtect(base + page, page, PAGE_NOACCESS, &old));
    auto* end = reinterpret_cast<wchar_t*>(base + page);

    std::wstring text;
    // "abc" and its NUL fill the last four characters of the readable page exactly.
    wcscpy(end - 4, L"abc");
    EXPECT_TRUE(CopyTextSafely(end - 4, 100, text));
    EXPECT_EQ(text, L"abc");

    wmemcpy(end - 4, L"abcd", 4);  // no NUL before the unreadable page
    EXPECT_FALSE(CopyTextSafely(end - 4, 100, text));
    // The limit of 2 ends the copy before the bad page, and reaching the limit counts as success
    // even without a NUL.
    EXPECT_TRUE(CopyTextSafely(end - 4, 2, text));
    EXPECT_EQ(text, L"ab");

    EXPECT_FALSE(CopyTextSafely(nullptr, 100, text));
    // MEM_RELEASE requires a size of 0 and frees both pages together.
    VirtualFree(base, 0, MEM_RELEASE);
}
