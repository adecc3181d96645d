#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/TokenMap.h"

namespace Vorn::GameComponent {
class MenuManager;
}

namespace Vorn::Interpreter {

class ScriptEngine;
class Value;

// What the built-ins need of the character that owns an engine. The
// character object implements it and installs the lookup from an engine to
// itself; tests install a fake. Without a lookup no engine has a caller,
// which is the state of an engine that belongs to no character.
class BuiltinCaller {
public:
    virtual ~BuiltinCaller() = default;
    // Appends a call that the character runs at the start of its next input
    // pass, after the calls queued before it.
    virtual void QueueCommand(TokenList call) = 0;

    // Saved values, commands, docking and events. The defaults are those of
    // a character that has no store, no ids, no parent and no order.
    // The values kept between runs; null when there is no store.
    virtual TokenMap* SavedValues() { return nullptr; }
    // The INITIAL_REG ids that posted commands and docking match, exactly.
    virtual std::wstring GroupID() const { return {}; }
    virtual std::wstring ObjectID() const { return {}; }
    // Every registered character in creation order, this one included, as
    // the same objects that the lookup gives (docking skips the caller by
    // identity).
    virtual std::vector<BuiltinCaller*> Characters() { return {this}; }
    // The ObjectID of the character this one is docked to; "" otherwise.
    virtual std::wstring ParentID() const { return {}; }
    // Follows another character, keeping its place on the screen; null
    // follows the desktop, which undocks.
    virtual void Follow(BuiltinCaller* character) { (void)character; }
    // Appends an event request for the next event pick, under the
    // event-request lock. action: 0 none, 1 drag, 2 drop; empty code runs
    // nothing.
    virtual void PushEventRequest(std::wstring name, int priority, int action, std::wstring soundName,
                                  TokenList code) {
        (void)name, (void)priority, (void)action, (void)soundName, (void)code;
    }
    // The FuncName of the current order record; "" when none.
    virtual std::wstring CurrentFuncName() const { return {}; }

    // The character's name and its data folder (the base of its asset
    // store); "" when not known.
    virtual std::wstring CharacterName() const { return std::wstring(); }
    virtual std::wstring DataDirectory() const { return std::wstring(); }

    // The character's popup menus; null leaves the menu built-ins inert.
    virtual GameComponent::MenuManager* Menus() { return nullptr; }
    // Whether the character's open popup-menu window is visible.
    virtual bool IsPopupMenuVisible() const { return false; }

    struct CharacterNames {
        std::wstring objectId;
        std::wstring objectName;
    };
    // The ObjectID and ObjectName of every registered character, in
    // registration order.
    virtual std::vector<CharacterNames> RegisteredCharacters() const { return {}; }
};

using CallerLookup = BuiltinCaller* (*)(const ScriptEngine& engine);

// Replaces the lookup; null restores the one that finds no caller.
void SetCallerLookup(CallerLookup lookup);

// The owner rule: a built-in acting on its character tests this first and,
// when it is null, returns its default result without reading an argument.
BuiltinCaller* CallerOf(const ScriptEngine& engine);

// The text-layer rule: outside the Text line of a text layer the text-layer
// built-ins read nothing and give the empty value.
bool InTextLine(const ScriptEngine& engine);

enum class QueuedArgument { Number, Text };

// The Cmd rule for the deferred form `name` of the built-in `immediate`:
// with no caller nothing is read; when the call has arguments but none is
// given nothing is queued; otherwise the arguments are read now (numbers or
// texts, in order, all required; a queued call holds at most two) and
// immediate ( ... ) is queued on the caller. The result is always number 0.
Value* QueueDeferredCall(ScriptEngine& engine, const wchar_t* name, const std::wstring& immediate,
                         std::initializer_list<QueuedArgument> arguments = {});

}  // namespace Vorn::Interpreter
