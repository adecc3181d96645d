#include "Source/Builtins/ApplicationFunctions.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BuiltinFixture.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/IO/AssetStore.h"
#include "Framework/Speech/SpeechRecognitionEngine.h"
#include "Framework/System/Shutdown.h"
#include "Source/Builtins/ApplicationCaller.h"
#include "Source/Builtins/SystemFunctions.h"
#include "Source/Common/MainThread.h"
#include "Source/Common/SpeechInput.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "support/FakeSystemActions.h"
#include "support/SpeechStandIn.h"
#include "support/TempFolder.h"
#include "support/TgaBytes.h"

using namespace BuiltinsTest;
using Marl::Speech::Recognition::SpeechRecognitionEngine;
using TestSupport::SpeechStubPath;
using StandIn = TestSupport::SpeechStandIn;
using Vorn::Interpreter::BuiltinCaller;
using Vorn::Interpreter::ScriptEngine;
using Vorn::Interpreter::TokenList;
using Vorn::Interpreter::Value;

namespace {

// Expression -> outcome, where the outcome may be a built message.
using Cases = std::vector<std::pair<std::wstring, std::wstring>>;

// A character as the application built-ins see it.
class FakeCharacter : public BuiltinCaller, public Vorn::Builtins::ApplicationCaller {
public:
    // The store is rooted at the test's folder, so the file names used in the expressions are
    // found there.
    explicit FakeCharacter(const std::wstring& folder) : assets(folder, L"") {}
    void QueueCommand(TokenList) override {}
    // Counts the calls instead of opening a window, which would hold up the test.
    void ShowAboutDialog() override { ++aboutShown; }
    Marl::IO::AssetStore& Assets() override { return assets; }

    Marl::IO::AssetStore assets;
    int aboutShown = 0;
};

// What the lookup answers; null stands for a script without a character. It does not own the
// object, which belongs to the fixture.
BuiltinCaller* character = nullptr;
BuiltinCaller* FindCharacter(const ScriptEngine&) { return character; }

int evaluated = 0;
// A built-in that leaves a trace when it runs, so a test can tell an argument that was evaluated
// and ignored from one that was never read.
Value* TestCountArgument(ScriptEngine& engine) {
    ++evaluated;
    return engine.MakeNumValue(1);
}

class Application : public BuiltinFixture {
protected:
    // Hides the base class's function of the same name, so that one has to be called explicitly.
    // Registering once is enough for all tests of the suite.
    static void SetUpTestSuite() {
        BuiltinFixture::SetUpTestSuite();
        Vorn::Interpreter::RegisterBuiltin(L"TestCountArgument", TestCountArgument);
    }
    void SetUp() override {
        folder.WriteFile(L"pic.tga", TestSupport::SolidTga(2, 2, 0x80FF4020));
        // The content does not matter, as the tests only ask whether the store has the font under
        // this name.
        folder.WriteFile(L"font.ttf", "not really a font");
        fake = std::make_unique<FakeCharacter>(folder.Path());
        // Tests begin without a character; those that need one point this at the fake themselves.
        character = nullptr;
        evaluated = 0;
        Vorn::Interpreter::SetCallerLookup(FindCharacter);
    }
    void TearDown() override {
        // The fake is destroyed with the fixture right after this, so the lookup must not be able
        // to hand it out any more.
        Vorn::Interpreter::SetCallerLookup(nullptr);
        character = nullptr;
    }
    TestSupport::TempFolder folder;
    std::unique_ptr<FakeCharacter> fake;
};

}  // namespace

// Without a character these functions return before reading an argument. An argument that is given
// is then found where the closing bracket should be, which is the error expected here.
TEST_F(Application, WithoutACharacterTheOwnerFunctionsReadNothing) {
    const Cases cases = {
        {L"ShowAboutDialog()", L"num 0"},
        {L"ShowAboutDialog(1)", Unclosed(L"ShowAboutDialog")},
        {L"LoadFontFile()", L"num 0"},
        {L"LoadFontFile(\"font.ttf\")", Unclosed(L"LoadFontFile")},
        {L"LoadImage()", L"num 0"},
        {L"LoadImage(\"pic.tga\")", Unclosed(L"LoadImage")},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.first), c.second) << testing::PrintToString(c.first);
    EXPECT_EQ(fake->aboutShown, 0);
}

TEST_F(Application, ShowAboutDialogShowsTheCallersBox) {
    character = fake.get();
    EXPECT_EQ(Eval(L"ShowAboutDialog()"), L"num 0");
    EXPECT_EQ(Eval(L"ShowAboutDialog()"), L"num 0");
    EXPECT_EQ(fake->aboutShown, 2);
    EXPECT_EQ(EvalError(L"ShowAboutDialog(1)"), Unclosed(L"ShowAboutDialog"));
}

TEST_F(Application, LoadFontFileRegistersTheFontAndIgnoresASecondArgument) {
    character = fake.get();
    // The second argument is evaluated, as the counter shows, but has no effect on the result.
    EXPECT_EQ(Eval(L"LoadFontFile(\"font.ttf\", TestCountArgument())"), L"num 0");
    EXPECT_EQ(evaluated, 1);
    EXPECT_TRUE(fake->assets.HasFont(L"font.ttf"));
    // The result is 0 for a missing font as well, so only the store can tell whether it was
    // loaded.
    EXPECT_EQ(Eval(L"LoadFontFile(\"missing.ttf\")"), L"num 0");
    EXPECT_FALSE(fake->assets.HasFont(L"missing.ttf"));
    EXPECT_EQ(EvalError(L"LoadFontFile(\"font.ttf\", 1, 2)"), Unclosed(L"LoadFontFile"));
}

TEST_F(Application, LoadImagePremultipliesTheImageOnce) {
    character = fake.get();
    // An empty name, a missing file and a good one all give 0; the image in the store is what
    // shows the difference.
    EXPECT_EQ(Eval(L"LoadImage(\"\")"), L"num 0");
    EXPECT_EQ(Eval(L"LoadImage(\"missing.tga\")"), L"num 0");
    EXPECT_EQ(Eval(L"LoadImage(\"pic.tga\")"), L"num 0");
    Marl::Graphics::Image32* image = fake->assets.GetImage(L"pic.tga");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Format(), 7);
    // Kept to compare with the pixel after the second load. The source pixel is 0x80FF4020, so
    // alpha must still be 0x80 after the first one.
    const std::uint32_t once = image->Pixels()[0];
    EXPECT_EQ(once >> 24, 0x80u);
    // 255 * 128 / 255 is 128, or 0x80, so the bound of 0x81 lets rounding go down but not up.
    EXPECT_LT((once >> 16) & 0xFF, 0x81u);  // red 0xFF at half alpha
    EXPECT_EQ(Eval(L"LoadImage(\"pic.tga\")"), L"num 0");
    // Multiplying a second time would bring red from about 0x80 down to about 0x40.
    EXPECT_EQ(image->Pixels()[0], once);
    EXPECT_EQ(EvalError(L"LoadImage(\"pic.tga\", 1)"), Unclosed(L"LoadImage"));
}

namespace {

int exitAsked = 0;
// The hook is a plain function pointer and can carry no state, so the count is kept outside it.
void CountExitRequest() { ++exitAsked; }

class ExitFunction : public BuiltinFixture {
protected:
    void SetUp() override {
        Vorn::Common::ExitRequested = false;
        exitAsked = 0;
        Vorn::Builtins::SetEndEveryCharacter(CountExitRequest);
    }
    // The flag and the shutdown request are global and outlive the test, so both go back to their
    // resting values.
    void TearDown() override {
        Vorn::Builtins::SetEndEveryCharacter(nullptr);
        Vorn::Common::ExitRequested = false;
        Marl::System::ExitWindowsFlags = Marl::System::NoExitWindowsAction;
    }
};

}  // namespace

TEST_F(ExitFunction, AsksTheCharactersToEndOnlyOnce) {
    EXPECT_EQ(Eval(L"Exit()"), L"num 0");
    EXPECT_TRUE(Vorn::Common::ExitRequested);
    EXPECT_EQ(exitAsked, 1);
    EXPECT_EQ(Eval(L"Exit()"), L"num 0");
    // The second Exit succeeds too, but the request is already set, so the characters are not
    // asked again.
    EXPECT_EQ(exitAsked, 1);
    EXPECT_EQ(EvalError(L"Exit(1)"), Unclosed(L"Exit"));
    // Exit alone asks the system for nothing.
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), Marl::System::NoExitWindowsAction);
}

TEST_F(ExitFunction, AShutdownAskedForEarlierStillHappens) {
    // Takes the place of the real system actions, so that SystemReboot cannot restart the machine
    // running the tests.
    TestSupport::FakeSystemActions actions;
    EXPECT_EQ(Eval(L"SystemReboot()"), L"bool false");
    EXPECT_EQ(Eval(L"Exit()"), L"num 0");
    // The request made by SystemReboot must still stand after Exit, which may not reset it. No
    // action has been carried out at this point, as the empty list of calls shows.
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), 2);
    EXPECT_EQ(exitAsked, 1);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(ExitFunction, WithoutTheCharactersSideOnlyTheFlagIsSet) {
    // With no hook set, Exit must skip the call and still raise the flag.
    Vorn::Builtins::SetEndEveryCharacter(nullptr);
    EXPECT_EQ(Eval(L"Exit()"), L"num 0");
    EXPECT_TRUE(Vorn::Common::ExitRequested);
}

namespace {

class Speech : public BuiltinFixture {
protected:
    void TearDown() override {
        // The engines are local to the tests and are already destroyed here, so the built-ins must
        // not keep a pointer to one.
        Vorn::Builtins::SetSpeechEngine(nullptr);
        Vorn::Common::UserInputText.clear();
    }
    // What the frame thread does at the start of each frame with this engine.
    static void NextFrame(SpeechRecognitionEngine& recogniser) {
        // Assigned even when there is no new text; the empty string is what ends the text of the
        // frame before.
        Vorn::Common::UserInputText = recogniser.PopRecognizedText();
    }
};

}  // namespace

TEST_F(Speech, WithoutTheRecogniserNothingStarts) {
    SpeechRecognitionEngine missing(SpeechStubPath(L"missing"));
    Vorn::Builtins::SetSpeechEngine(&missing);
    // Every call still gives an ordinary result when the recogniser is not there.
    // SetSpeechRecognitionContinuous takes no argument or one, so only the second argument is an
    // error.
    const Cases cases = {
        {L"StartSpeechRecognition()", L"bool false"},
        {L"IsSpeechRecognitionStarted()", L"bool false"},
        {L"StopSpeechRecognition()", L"num 0"},
        {L"IsSpeechRecognitionStarted()", L"bool false"},
        {L"GetUserInput()", L"str "},
        {L"SetSpeechRecognitionContinuous(1)", L"num 0"},
        {L"SetSpeechRecognitionContinuous()", L"num 0"},
        {L"StartSpeechRecognition(1)", Unclosed(L"StartSpeechRecognition")},
        {L"GetUserInput(1)", Unclosed(L"GetUserInput")},
        {L"SetSpeechRecognitionContinuous(1, 2)", Unclosed(L"SetSpeechRecognitionContinuous")},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.first), c.second) << testing::PrintToString(c.first);
}

TEST_F(Speech, StartsOnceStopsAndStartsAgain) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset();
    SpeechRecognitionEngine recogniser(SpeechStubPath(L"full"));
    // The engine has to be initialised before the script can start it.
    ASSERT_TRUE(recogniser.InitializeRecognizer(L"C:\\SpeechRecognition\\dictation\\main.jconf"));
    Vorn::Builtins::SetSpeechEngine(&recogniser);
    // The rows run in order on one engine, and each depends on the state left by the one before.
    // Starting while started gives false, changing the continuous setting does not stop it, and
    // stopping twice does no harm.
    const Expectation cases[] = {
        {L"IsSpeechRecognitionStarted()", L"bool false"},
        {L"StartSpeechRecognition()", L"bool true"},
        {L"StartSpeechRecognition()", L"bool false"},
        {L"IsSpeechRecognitionStarted()", L"bool true"},
        {L"SetSpeechRecognitionContinuous(0)", L"num 0"},
        {L"IsSpeechRecognitionStarted()", L"bool true"},
        {L"StopSpeechRecognition()", L"num 0"},
        {L"IsSpeechRecognitionStarted()", L"bool false"},
        {L"StopSpeechRecognition()", L"num 0"},
        {L"StartSpeechRecognition()", L"bool true"},
    };
    ExpectOutcomes(cases);
    // The last row leaves recognition started, so it is stopped before the engine goes out of
    // scope.
    recogniser.Stop();
}

TEST_F(Speech, ARecognisedTextIsSeenInExactlyOneFrame) {
    StandIn standIn;
    ASSERT_TRUE(standIn.Loaded());
    standIn.Reset();
    SpeechRecognitionEngine recogniser(SpeechStubPath(L"full"));
    ASSERT_TRUE(recogniser.InitializeRecognizer(L"C:\\SpeechRecognition\\dictation\\main.jconf"));
    Vorn::Builtins::SetSpeechEngine(&recogniser);
    ASSERT_EQ(Eval(L"StartSpeechRecognition()"), L"bool true");

    // Both texts arrive before the first frame. They must come out one per frame and in order,
    // neither joined nor with the later one replacing the earlier.
    ASSERT_TRUE(standIn.Deliver(L"こんにちは"));
    ASSERT_TRUE(standIn.Deliver(L"さようなら"));
    // The two empty frames at the end show that the last text does not stay and does not come
    // back.
    const wchar_t* frames[] = {L"こんにちは", L"さようなら", L"", L""};
    for (const wchar_t* expected : frames) {
        NextFrame(recogniser);
        // Read twice within the frame: the text stays for the whole frame.
        EXPECT_EQ(Text(L"GetUserInput()"), expected);
        EXPECT_EQ(Text(L"GetUserInput()"), expected);
    }
    recogniser.Stop();
}
