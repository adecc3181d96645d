#include "Source/Builtins/EventFunctions.h"

#include <string>
#include <vector>

#include "Framework/Text/Text.h"
#include "Source/GameComponent/LocalScope.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::BuiltinCaller;
using Interpreter::CallerOf;
using Interpreter::ScriptEngine;
using Interpreter::TokenList;
using Interpreter::Value;

namespace {

// Requests from scripts rank above hit and condition events and below the
// exit request.
constexpr int PostedEventPriority = 8;

// True when one piece is the word ALL, the character's group or its own ID. The comparison is
// exact, case included, so the caller must have trimmed the pieces.
bool NamedBy(const BuiltinCaller& character, const std::vector<std::wstring>& pieces) {
    for (const std::wstring& piece : pieces) {
        if (piece == L"ALL" || piece == character.GroupID() || piece == character.ObjectID()) return true;
    }
    return false;
}

Value* PostCommand(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"PostCommand");
    if (args.None()) return engine.MakeNumValue(0);
    std::vector<std::wstring> pieces = Marl::Text::Split(args.Text(), L",");
    // Taken as tokens, not evaluated here, since it is meant for the characters named. It is read
    // before the test for an empty list, so the argument is consumed either way.
    const TokenList code = args.Code();
    // Lets scripts put blanks around the commas: "A, B" splits into "A" and " B", and the second
    // would match no ID untrimmed.
    for (std::wstring& piece : pieces) piece = Marl::Text::TrimBlanks(piece);
    if (pieces.empty()) return engine.MakeNumValue(0);
    // Each character once, however many pieces name it.
    for (BuiltinCaller* character : caller->Characters()) {
        // The loop runs over characters and not over pieces, which is what keeps a character named
        // by both its ID and its group from getting the code twice. The caller is not left out, so
        // ALL reaches it too if it is in the list.
        if (character != nullptr && NamedBy(*character, pieces)) character->QueueCommand(code);
    }
    return engine.MakeNumValue(0);
}

Value* SetVariable(ScriptEngine& engine) {
    if (CallerOf(engine) == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"SetVariable");
    if (args.None()) return engine.MakeNumValue(0);
    const std::wstring name = args.Text();
    // Read before the lookup, so the value's expression is evaluated even when the name turns out
    // to be unknown.
    Value* value = args.Read();
    // The variable's own assignment converts, or refuses for a record
    // reference; an unknown name changes nothing.
    if (Value* variable = engine.Variables().Find(name)) variable->Assign(engine, *value);
    return engine.MakeNumValue(0);
}

// Without a caller the answer is the empty text, so scripts get a text in both cases.
Value* GetParentID(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    return engine.MakeStrValue(caller != nullptr ? caller->ParentID() : std::wstring());
}

Value* Dock(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"Dock");
    if (args.None()) return engine.MakeNumValue(0);
    const std::wstring objectID = args.Text();
    for (BuiltinCaller* character : caller->Characters()) {
        // A character cannot dock to itself: its own ID is passed over and ends in the undocking
        // below.
        if (character == nullptr || character == caller || character->ObjectID() != objectID) continue;
        caller->Follow(character);
        // The first character with the ID is taken, and 1 tells the script that docking took
        // place.
        return engine.MakeNumValue(1);
    }
    // An ID that matches no other character ends any following, so a wrong name undocks instead of
    // keeping the old target.
    caller->Follow(nullptr);
    return engine.MakeNumValue(0);
}

// The action read in a scope of its own where NONE, DRAG and DROP are
// defined, so that the scopes below keep no trace of them.
int ReadAction(BuiltinArguments& args) {
    GameComponent::LocalScope local(args.Engine());
    GameComponent::DefineConstants(&local.Scope(), GameComponent::DragDropStateName());
    // The argument is evaluated while the local scope still exists; the scope goes away after the
    // result has been computed.
    return args.Int();
}

Value* PostEvent(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"PostEvent");
    if (args.None()) return engine.MakeNumValue(0);
    std::wstring name = args.Text();
    int action = 0;
    std::wstring soundName;
    TokenList code;
    // The arguments after the name are optional from the right: code can be given after a sound
    // name, and a sound name after an action. What is left out stays 0, empty text or empty code.
    if (args.More()) {
        action = ReadAction(args);
        if (args.More()) {
            soundName = args.Text();
            if (args.More()) code = args.Code();
        }
    }
    caller->PushEventRequest(std::move(name), PostedEventPriority, action, std::move(soundName), std::move(code));
    return engine.MakeNumValue(0);
}

Value* GetFuncName(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    return engine.MakeStrValue(caller != nullptr ? caller->CurrentFuncName() : std::wstring());
}

// Kept for scripts written for it; it does nothing.
Value* CreateBox(ScriptEngine& engine) { return engine.MakeNumValue(0); }

}  // namespace

void RegisterEventFunctions() {
    Interpreter::RegisterBuiltin(L"PostCommand", PostCommand);
    Interpreter::RegisterBuiltin(L"SetVariable", SetVariable);
    Interpreter::RegisterBuiltin(L"GetParentID", GetParentID);
    Interpreter::RegisterBuiltin(L"Dock", Dock);
    Interpreter::RegisterBuiltin(L"PostEvent", PostEvent);
    Interpreter::RegisterBuiltin(L"GetFuncName", GetFuncName);
    Interpreter::RegisterBuiltin(L"CreateBox", CreateBox);
}

}  // namespace Vorn::Builtins
