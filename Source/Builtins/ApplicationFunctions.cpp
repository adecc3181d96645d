/*
 * Gives scripts the About box, font and image loading, program exit, the user's input text and
 * speech recognition. RegisterApplicationFunctions puts the handlers in the built-in table under
 * their script names; a handler gets the running engine, reads its arguments from it and answers a
 * value made by it. The three that act on a character go through ApplicationCallerOf and give
 * number 0 when it finds none, while the others work without a caller.
 */
#include "Source/Builtins/ApplicationFunctions.h"

#include <atomic>

#include "Framework/IO/AssetStore.h"
#include "Source/Builtins/ApplicationCaller.h"
#include "Source/Builtins/StatusFunctions.h"
#include "Source/Builtins/SystemFunctions.h"
#include "Source/Common/SpeechInput.h"
#include "Source/GameComponent/PreparedImage.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;
using Marl::Speech::Recognition::SpeechRecognitionEngine;

namespace {

// Null means that no replacement is set. Atomic, so that it may be set on one thread while a
// script reads it on another.
std::atomic<SpeechRecognitionEngine*> speechOverride{nullptr};

// Loads the pointer once, so that the null test and the use see the same engine even if
// SetSpeechEngine runs in between.
SpeechRecognitionEngine& Speech() {
    SpeechRecognitionEngine* engine = speechOverride.load();
    return engine != nullptr ? *engine : Common::SpeechEngineInstance();
}

// The owner rule, then the application side of that owner.
ApplicationCaller* ApplicationCallerOf(const ScriptEngine& engine) {
    // The cast gives null both for no caller and for a caller without an application side, so one
    // test in the handlers covers both.
    return dynamic_cast<ApplicationCaller*>(Interpreter::CallerOf(engine));
}

Value* ShowAboutDialog(ScriptEngine& engine) {
    if (ApplicationCaller* caller = ApplicationCallerOf(engine)) caller->ShowAboutDialog();
    return engine.MakeNumValue(0);
}

Value* LoadFontFile(ScriptEngine& engine) {
    ApplicationCaller* caller = ApplicationCallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"LoadFontFile");
    const std::wstring fileName = args.Text();
    // A second argument is optional; it is evaluated and its value dropped.
    if (args.More()) args.Read();
    caller->Assets().LoadFont(fileName);
    return engine.MakeNumValue(0);
}

Value* LoadImage(ScriptEngine& engine) {
    ApplicationCaller* caller = ApplicationCallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"LoadImage");
    const std::wstring imageName = args.Text();
    if (!imageName.empty()) GameComponent::PreparedImage(caller->Assets(), imageName);
    return engine.MakeNumValue(0);
}

Value* Exit(ScriptEngine& engine) {
    RequestProgramExit();
    return engine.MakeNumValue(0);
}

Value* GetUserInput(ScriptEngine& engine) { return engine.MakeStrValue(Common::UserInputText); }

Value* StartSpeechRecognition(ScriptEngine& engine) { return engine.MakeBoolValue(Speech().Start()); }

Value* StopSpeechRecognition(ScriptEngine& engine) {
    Speech().Stop();
    return engine.MakeNumValue(0);
}

Value* IsSpeechRecognitionStarted(ScriptEngine& engine) { return engine.MakeBoolValue(Speech().IsStarted()); }

}  // namespace

// Stores the pointer without owning it: the engine must outlive its use here, until null or
// another engine replaces it and running calls have returned.
void SetSpeechEngine(SpeechRecognitionEngine* engine) { speechOverride = engine; }

void RegisterApplicationFunctions() {
    Interpreter::RegisterBuiltin(L"ShowAboutDialog", ShowAboutDialog);
    Interpreter::RegisterBuiltin(L"LoadFontFile", LoadFontFile);
    Interpreter::RegisterBuiltin(L"LoadImage", LoadImage);
    Interpreter::RegisterBuiltin(L"Exit", Exit);
    Interpreter::RegisterBuiltin(L"GetUserInput", GetUserInput);
    Interpreter::RegisterBuiltin(L"StartSpeechRecognition", StartSpeechRecognition);
    Interpreter::RegisterBuiltin(L"StopSpeechRecognition", StopSpeechRecognition);
    Interpreter::RegisterBuiltin(L"IsSpeechRecognitionStarted", IsSpeechRecognitionStarted);
    Interpreter::RegisterBuiltin(L"SetSpeechRecognitionContinuous", IgnoreOneArgument);
}

}  // namespace Vorn::Builtins
