/*
 * Binds script names to operations on the character that owns the running script. An immediate
 * form asks the engine for its caller, reads its arguments from the call in progress, acts on the
 * caller and hands back a number or truth value; without a caller it does nothing and answers 0 or
 * false. WithNumber, Act, Truth and Amount hold this frame, and functions with other argument
 * rules write it out themselves. The forms ending in Cmd queue a call to the immediate form under
 * its script name, so range rules kept in the immediate form apply when the queued call runs.
 */
#include "Source/Builtins/PlacementFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/CallTokens.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/Token.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::BuiltinCaller;
using Interpreter::CallerOf;
using Interpreter::QueueDeferredCall;
using Interpreter::QueuedArgument;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// Shortens the argument lists of the deferred forms: one entry for one argument, so {Number,
// Number} describes the x and y of MoveCmd.
constexpr QueuedArgument Number = QueuedArgument::Number;

// The highest z that the deferred form still queues.
constexpr double HighestQueuedZ = 100000;

// The result of the calls that change something. An ignored call gives it too, so a script cannot
// tell from the result whether anything changed.
Value* Zero(ScriptEngine& engine) { return engine.MakeNumValue(0); }

// Owner rule and no-argument rule, then the body with the one number the
// call takes; a non-finite number changes nothing.
template <typename Body>
Value* WithNumber(ScriptEngine& engine, const wchar_t* name, Body body) {
    // The caller is tested before the argument reader is made, so a script without one returns
    // with its argument unread.
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return Zero(engine);
    BuiltinArguments args(engine, name);
    if (args.None()) return Zero(engine);
    const double value = args.Number();
    // The body sees finite values only; a narrower range is its own task, as in SetScale.
    if (std::isfinite(value)) body(*caller, value);
    return Zero(engine);
}

// Owner rule for a call without arguments.
template <typename Body>
Value* Act(ScriptEngine& engine, Body body) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller != nullptr) body(*caller);
    return Zero(engine);
}

// Without a caller the && stops before the query runs, so the null pointer is not followed and the
// answer is false.
template <typename Query>
Value* Truth(ScriptEngine& engine, Query query) {
    BuiltinCaller* caller = CallerOf(engine);
    return engine.MakeBoolValue(caller != nullptr && query(*caller));
}

// The query's result is cast to double, so getters of different number types can share this
// template. The 0 given without a caller looks the same as a real 0.
template <typename Query>
Value* Amount(ScriptEngine& engine, Query query) {
    BuiltinCaller* caller = CallerOf(engine);
    return engine.MakeNumValue(caller != nullptr ? static_cast<double>(query(*caller)) : 0.0);
}

Value* IsShowing(ScriptEngine& engine) {
    return Truth(engine, [](BuiltinCaller& c) { return c.IsCharacterShown(); });
}
Value* Show(ScriptEngine& engine) {
    return Act(engine, [](BuiltinCaller& c) { c.ActivateCharacter(); });
}
// The first name is the form being called, the second the one that is queued to run later.
Value* ShowCmd(ScriptEngine& engine) { return QueueDeferredCall(engine, L"ShowCmd", L"Show"); }
Value* Hide(ScriptEngine& engine) {
    return Act(engine, [](BuiltinCaller& c) { c.DeactivateCharacter(); });
}
Value* HideCmd(ScriptEngine& engine) { return QueueDeferredCall(engine, L"HideCmd", L"Hide"); }

Value* IsTopmost(ScriptEngine& engine) {
    return Truth(engine, [](BuiltinCaller& c) { return c.IsCharacterTopmost(); });
}
Value* SetTopmost(ScriptEngine& engine) {
    return Act(engine, [](BuiltinCaller& c) { c.SetCharacterTopmost(true); });
}
Value* SetNoTopmost(ScriptEngine& engine) {
    return Act(engine, [](BuiltinCaller& c) { c.SetCharacterTopmost(false); });
}

Value* SetX(ScriptEngine& engine) {
    return WithNumber(engine, L"SetX", [](BuiltinCaller& c, double x) { c.SetOrderX(x); });
}
Value* SetXCmd(ScriptEngine& engine) { return QueueDeferredCall(engine, L"SetXCmd", L"SetX", {Number}); }
Value* SetY(ScriptEngine& engine) {
    return WithNumber(engine, L"SetY", [](BuiltinCaller& c, double y) { c.SetOrderY(y); });
}
Value* SetYCmd(ScriptEngine& engine) { return QueueDeferredCall(engine, L"SetYCmd", L"SetY", {Number}); }

Value* Move(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"Move");
    if (args.None()) return Zero(engine);
    // Two statements fix the order: x is the first argument and y the second. Reading both inside
    // the SetOrderPosition call would leave the order to the compiler and could swap them.
    const double x = args.Number();
    const double y = args.Number();
    // Both must be finite, so a call with x 5 and a NaN y moves neither axis.
    if (std::isfinite(x) && std::isfinite(y)) caller->SetOrderPosition(x, y);
    return Zero(engine);
}
Value* MoveCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"MoveCmd", L"Move", {Number, Number});
}

Value* GetBasePosX(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.OrderBasePosX(); });
}
Value* GetBasePosY(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.OrderBasePosY(); });
}
Value* BackIntoDesktop(ScriptEngine& engine) {
    return Act(engine, [](BuiltinCaller& c) { c.BackIntoDesktop(); });
}
Value* BackIntoDesktopCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"BackIntoDesktopCmd", L"BackIntoDesktop");
}

// Gives 0 without a caller, which is also a scale that SetScale accepts.
Value* GetScale(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.CharacterScale(); });
}
Value* SetScale(ScriptEngine& engine) {
    return WithNumber(engine, L"SetScale", [](BuiltinCaller& c, double scale) {
        // Zero is accepted and a negative scale is ignored. Infinity and NaN have already been
        // stopped by WithNumber.
        if (scale >= 0) c.SetCharacterScale(scale);
    });
}
Value* SetScaleCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"SetScaleCmd", L"SetScale", {Number});
}

Value* GetAlpha(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.CharacterAlpha(); });
}
// +infinity is above 1 and so fully opaque; only NaN and negatives are
// ignored.
Value* SetAlpha(ScriptEngine& engine) {
    // WithNumber does not fit here, because its finite test would drop +infinity. The owner and
    // no-argument rules are therefore repeated.
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"SetAlpha");
    if (args.None()) return Zero(engine);
    const double alpha = args.Number();
    // The comparison is false for NaN, so no separate test is needed. An alpha of 1.5 becomes 1,
    // 0.4 stays as it is, and -0.2 leaves the old alpha in place.
    if (alpha >= 0) caller->SetCharacterAlpha(std::min(alpha, 1.0));
    return Zero(engine);
}
Value* SetAlphaCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"SetAlphaCmd", L"SetAlpha", {Number});
}

Value* GetZOrder(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.CharacterZ(); });
}
Value* SetZOrder(ScriptEngine& engine) {
    // Negative z values and values above HighestQueuedZ are passed on unchanged.
    return WithNumber(engine, L"SetZOrder", [](BuiltinCaller& c, double z) { c.SetCharacterZ(z); });
}
// The limit is tested now; the immediate form has none.
Value* SetZOrderCmd(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"SetZOrderCmd");
    if (args.None()) return Zero(engine);
    const double z = args.Number();
    // 100000 itself is still queued, while 100001 and +infinity are dropped without notice. The
    // negated test also lets NaN through; the finite test for it lies in SetZOrder.
    if (!(z > HighestQueuedZ))
        caller->QueueCommand(Interpreter::MakeCallTokens(L"SetZOrder", Interpreter::MakeNumberToken(z)));
    return Zero(engine);
}

Value* GetFrameNum(ScriptEngine& engine) {
    return Amount(engine, [](BuiltinCaller& c) { return c.OrderFrameNum(); });
}
// Toward zero; a finite number beyond the int range stops at its end.
Value* SetFrameNum(ScriptEngine& engine) {
    return WithNumber(engine, L"SetFrameNum", [](BuiltinCaller& c, double n) {
        // The clamp has to come before the conversion, since converting a double outside the int
        // range is undefined. Thus 3000000000 becomes 2147483647, while 2.9 gives 2 and -2.9 gives
        // -2.
        const double inRange = std::clamp(n, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        c.SetOrderFrameNum(Interpreter::NumValue::Truncate(inRange));
    });
}
Value* SetFrameNumCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"SetFrameNumCmd", L"SetFrameNum", {Number});
}

// The remaining arguments are read only when the current order has an
// object of that name; a call that passes them otherwise fails on its
// closing parenthesis.
Value* RotateImage(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"RotateImage");
    if (args.None()) return Zero(engine);
    const std::wstring name = args.Text();
    if (!caller->HasOrderObject(name)) return Zero(engine);
    // Read one by one so that the order stays centre x, centre y, angle. They must come after the
    // name test, which decides whether they are read at all.
    const double cx = args.Number();
    const double cy = args.Number();
    const double angle = args.Number();
    // One non-finite number drops the whole rotation; no part of it is applied.
    if (std::isfinite(cx) && std::isfinite(cy) && std::isfinite(angle))
        caller->RotateImageLayer(name, cx, cy, angle);
    return Zero(engine);
}

}  // namespace

// The text is the name a script writes. The deferred forms refer to their targets by the same
// texts, so renaming an immediate form here also needs the change in its Cmd function.
void RegisterPlacementFunctions() {
    Interpreter::RegisterBuiltin(L"IsShowing", IsShowing);
    Interpreter::RegisterBuiltin(L"Show", Show);
    Interpreter::RegisterBuiltin(L"ShowCmd", ShowCmd);
    Interpreter::RegisterBuiltin(L"Hide", Hide);
    Interpreter::RegisterBuiltin(L"HideCmd", HideCmd);
    Interpreter::RegisterBuiltin(L"IsTopmost", IsTopmost);
    Interpreter::RegisterBuiltin(L"SetTopmost", SetTopmost);
    Interpreter::RegisterBuiltin(L"SetNoTopmost", SetNoTopmost);
    Interpreter::RegisterBuiltin(L"SetX", SetX);
    Interpreter::RegisterBuiltin(L"SetXCmd", SetXCmd);
    Interpreter::RegisterBuiltin(L"SetY", SetY);
    Interpreter::RegisterBuiltin(L"SetYCmd", SetYCmd);
    Interpreter::RegisterBuiltin(L"Move", Move);
    Interpreter::RegisterBuiltin(L"MoveCmd", MoveCmd);
    Interpreter::RegisterBuiltin(L"GetBasePosX", GetBasePosX);
    Interpreter::RegisterBuiltin(L"GetBasePosY", GetBasePosY);
    Interpreter::RegisterBuiltin(L"BackIntoDesktop", BackIntoDesktop);
    Interpreter::RegisterBuiltin(L"BackIntoDesktopCmd", BackIntoDesktopCmd);
    Interpreter::RegisterBuiltin(L"GetScale", GetScale);
    Interpreter::RegisterBuiltin(L"SetScale", SetScale);
    Interpreter::RegisterBuiltin(L"SetScaleCmd", SetScaleCmd);
    Interpreter::RegisterBuiltin(L"GetAlpha", GetAlpha);
    Interpreter::RegisterBuiltin(L"SetAlpha", SetAlpha);
    Interpreter::RegisterBuiltin(L"SetAlphaCmd", SetAlphaCmd);
    Interpreter::RegisterBuiltin(L"GetZOrder", GetZOrder);
    Interpreter::RegisterBuiltin(L"SetZOrder", SetZOrder);
    Interpreter::RegisterBuiltin(L"SetZOrderCmd", SetZOrderCmd);
    Interpreter::RegisterBuiltin(L"GetFrameNum", GetFrameNum);
    Interpreter::RegisterBuiltin(L"SetFrameNum", SetFrameNum);
    Interpreter::RegisterBuiltin(L"SetFrameNumCmd", SetFrameNumCmd);
    Interpreter::RegisterBuiltin(L"RotateImage", RotateImage);
}

}  // namespace Vorn::Builtins
