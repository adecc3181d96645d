#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/TokenMap.h"

namespace Vorn::GameComponent {
class BalloonManager;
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
    // The INITIAL_REG ObjectName, which menus list the character by.
    virtual std::wstring ObjectName() const { return {}; }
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

    // Showing, placement, opacity, z order, frames, sounds and image
    // rotation. The defaults are those of a hidden, silent character with no
    // current order: queries give 0 or false and changes do nothing. The
    // built-ins have already dropped non-finite numbers and made their own
    // checks (sign of scale and alpha, alpha clamped to 0..1).
    virtual bool IsCharacterShown() const { return false; }
    // Active and shown with its balloons, or inactive and hidden.
    virtual void ActivateCharacter() {}
    virtual void DeactivateCharacter() {}
    virtual bool IsCharacterTopmost() const { return false; }
    virtual void SetCharacterTopmost(bool topmost) { (void)topmost; }
    // The position of the current order.
    virtual void SetOrderX(double x) { (void)x; }
    virtual void SetOrderY(double y) { (void)y; }
    virtual void SetOrderPosition(double x, double y) { (void)x, (void)y; }
    // BasePosX and BasePosY of the current order as read when it started.
    virtual double OrderBasePosX() const { return 0; }
    virtual double OrderBasePosY() const { return 0; }
    // Moves the order position just enough to lie inside the desktop, when
    // the parent is the desktop.
    virtual void BackIntoDesktop() {}
    virtual double CharacterScale() const { return 0; }
    virtual void SetCharacterScale(double scale) { (void)scale; }
    virtual double CharacterAlpha() const { return 0; }
    virtual void SetCharacterAlpha(double alpha) { (void)alpha; }
    // z as the tree sorts it: topmost adds 100000000.
    virtual double CharacterZ() const { return 0; }
    virtual void SetCharacterZ(double z) { (void)z; }
    // The current order's frame counter; setting it sets the order, its
    // motion and every image layer.
    virtual int OrderFrameNum() const { return 0; }
    virtual void SetOrderFrameNum(int frame) { (void)frame; }
    // The mute flag of the main sound player; muting covers the channel,
    // the current order's sounds and the balloons.
    virtual bool IsCharacterMuted() const { return false; }
    virtual void SetCharacterMuted(bool muted) { (void)muted; }
    // Plays the named sound of the character's data once on its channel;
    // nothing when it is missing.
    virtual void PlayOneShotSound(const std::wstring& name) { (void)name; }
    // Whether the current order has a script object of that record name.
    virtual bool HasOrderObject(const std::wstring& name) const { (void)name; return false; }
    // Rotates the named image layer about (cx, cy), relative to the layer,
    // by angle degrees, and has the character drawn again; other kinds of
    // object stay as they are.
    virtual void RotateImageLayer(const std::wstring& name, double cx, double cy, double angle) {
        (void)name, (void)cx, (void)cy, (void)angle;
    }

    // The character's name and its data folder (the base of its asset
    // store); "" when not known.
    virtual std::wstring CharacterName() const { return std::wstring(); }
    virtual std::wstring DataDirectory() const { return std::wstring(); }

    // The character's popup menus; null leaves the menu built-ins inert.
    virtual GameComponent::MenuManager* Menus() { return nullptr; }
    // Whether the character's open popup-menu window is visible.
    virtual bool IsPopupMenuVisible() const { return false; }

    // The character's balloons; null leaves the balloon built-ins inert.
    virtual GameComponent::BalloonManager* Balloons() { return nullptr; }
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
