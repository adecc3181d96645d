/*
 * Lets a script switch the mute state of its own character and play one-shot sounds by name. The
 * state is kept by the caller, not here, and PlayOneShot asks for it anew on every call. Without a
 * caller nothing happens and the answer is 0 or false.
 */
#include "Source/Builtins/SoundFunctions.h"

#include <string>

#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::BuiltinCaller;
using Interpreter::CallerOf;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

Value* IsMuted(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    return engine.MakeBoolValue(caller != nullptr && caller->IsCharacterMuted());
}

Value* Mute(ScriptEngine& engine) {
    if (BuiltinCaller* caller = CallerOf(engine)) caller->SetCharacterMuted(true);
    return engine.MakeNumValue(0);
}

Value* Unmute(ScriptEngine& engine) {
    if (BuiltinCaller* caller = CallerOf(engine)) caller->SetCharacterMuted(false);
    return engine.MakeNumValue(0);
}

// A muted character plays nothing.
Value* PlayOneShot(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"PlayOneShot");
    if (args.None()) return engine.MakeNumValue(0);
    // The name is read before the mute test, so a muted call still consumes its argument.
    const std::wstring name = args.Text();
    if (!caller->IsCharacterMuted()) caller->PlayOneShotSound(name);
    // The same 0 is given whether the sound was requested, muted or left out.
    return engine.MakeNumValue(0);
}

}  // namespace

void RegisterSoundFunctions() {
    Interpreter::RegisterBuiltin(L"IsMuted", IsMuted);
    Interpreter::RegisterBuiltin(L"Mute", Mute);
    Interpreter::RegisterBuiltin(L"Unmute", Unmute);
    Interpreter::RegisterBuiltin(L"PlayOneShot", PlayOneShot);
}

}  // namespace Vorn::Builtins
