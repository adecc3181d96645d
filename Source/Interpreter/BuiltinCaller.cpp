/*
 * Finds the character behind an engine through one replaceable lookup, and turns deferred
 * built-ins into calls queued on that character.
 */
#include "Source/Interpreter/BuiltinCaller.h"

#include <vector>

#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/CallTokens.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Interpreter {

namespace {
BuiltinCaller* NoCaller(const ScriptEngine&) { return nullptr; }

CallerLookup currentLookup = NoCaller;
}  // namespace

// currentLookup is never null, so CallerOf can call it untested.
void SetCallerLookup(CallerLookup lookup) { currentLookup = lookup != nullptr ? lookup : NoCaller; }

BuiltinCaller* CallerOf(const ScriptEngine& engine) { return currentLookup(engine); }

bool InTextLine(const ScriptEngine& engine) { return engine.TextLayer() != nullptr; }

Value* QueueDeferredCall(ScriptEngine& engine, const wchar_t* name, const std::wstring& immediate,
                         std::initializer_list<QueuedArgument> arguments) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments reader(engine, name);
    // Without this test, an empty call would go on to read a first argument that isn't there.
    if (arguments.size() != 0 && reader.None()) return engine.MakeNumValue(0);

    // All arguments are read before anything is queued, so a syntax exception on the second one
    // leaves no half-built call behind.
    std::vector<Token> tokens;
    for (QueuedArgument argument : arguments) {
        if (argument == QueuedArgument::Number)
            tokens.push_back(MakeNumberToken(reader.Number()));
        else
            tokens.push_back(MakeStringToken(reader.Text()));
    }
    switch (tokens.size()) {
    case 0: caller->QueueCommand(MakeCallTokens(immediate)); break;
    case 1: caller->QueueCommand(MakeCallTokens(immediate, tokens[0])); break;
    default: caller->QueueCommand(MakeCallTokens(immediate, tokens[0], tokens[1])); break;
    }
    return engine.MakeNumValue(0);
}

}  // namespace Vorn::Interpreter
