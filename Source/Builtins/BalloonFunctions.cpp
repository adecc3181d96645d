/*
 * Lets scripts drive the balloons of the character that runs them. Most handlers are a lambda
 * handed to BalloonCall, which finds the character's balloon manager, applies the shared refusals
 * and answers number 0 whatever the body did. The lambda reads the arguments in script order and
 * passes them to one manager method. GetBalloonFrameNum stands apart because it has a result to
 * give back, and SetBalloonFrameNumCmd because it queues a call instead of making it.
 */
#include "Source/Builtins/BalloonFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "Source/GameComponent/BalloonManager.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using GameComponent::BalloonManager;
using Interpreter::BuiltinArguments;
using Interpreter::QueuedArgument;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// The owner's balloons; null without a calling character, and then the
// function gives number 0 without reading an argument.
BalloonManager* OwnerBalloons(const ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    // Null also when the caller itself has no balloon manager, so callers test one pointer for
    // both cases.
    return caller != nullptr ? caller->Balloons() : nullptr;
}

Value* Zero(ScriptEngine& engine) { return engine.MakeNumValue(0); }

// Owner rule, no-argument rule, then the body with the arguments reader.
template <typename Body>
Value* BalloonCall(ScriptEngine& engine, const wchar_t* name, Body body) {
    // The owner is checked before the reader is made, so that a call without one leaves the
    // arguments untouched. The body gives nothing back; a handler with a result of its own cannot
    // use this template.
    BalloonManager* balloons = OwnerBalloons(engine);
    if (balloons == nullptr) return Zero(engine);
    BuiltinArguments args(engine, name);
    if (args.None()) return Zero(engine);
    body(args, *balloons);
    return Zero(engine);
}

Value* CreateBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"CreateBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        balloons.GetOrCreateBalloon(args.Text());
    });
}

Value* CallBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"CallBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        balloons.QueueBalloonCall(args.Text());
    });
}

Value* OpenBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"OpenBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        // The arguments are read into locals first because each read moves on to the next one, and
        // C++ leaves the evaluation order of function arguments open. Reading them inside the call
        // could swap the two steps.
        const std::wstring id = args.Text();
        const int sizeStep = args.Int();
        const int opacityStep = args.Int();
        balloons.OpenBalloon(id, sizeStep, opacityStep);
    });
}

Value* CloseBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"CloseBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        const std::wstring id = args.Text();
        const int sizeStep = args.Int();
        const int opacityStep = args.Int();
        Interpreter::TokenList code;
        // The closing code is optional; without it the manager gets an empty token list.
        if (args.More()) code = args.Code();
        balloons.CloseBalloon(id, sizeStep, opacityStep, std::move(code));
    });
}

Value* TerminateBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"TerminateBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        balloons.TerminateBalloon(args.Text());
    });
}

// A non-finite coordinate leaves the balloon where it is.
Value* MoveBalloon(ScriptEngine& engine) {
    return BalloonCall(engine, L"MoveBalloon", [](BuiltinArguments& args, BalloonManager& balloons) {
        const std::wstring id = args.Text();
        // Both coordinates are read before either is tested, so a bad x does not keep y from being
        // evaluated.
        const double x = args.Number();
        const double y = args.Number();
        if (std::isfinite(x) && std::isfinite(y)) balloons.MoveBalloon(id, x, y);
    });
}

Value* GetBalloonFrameNum(ScriptEngine& engine) {
    // Repeats the two refusals of BalloonCall by hand, since the frame number has to be returned.
    BalloonManager* balloons = OwnerBalloons(engine);
    if (balloons == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"GetBalloonFrameNum");
    if (args.None()) return Zero(engine);
    return engine.MakeNumValue(balloons->GetBalloonFrameNum(args.Text()));
}

// Toward zero; a finite number beyond the int range stops at its end and a
// non-finite one changes nothing.
Value* SetBalloonFrameNum(ScriptEngine& engine) {
    return BalloonCall(engine, L"SetBalloonFrameNum", [](BuiltinArguments& args, BalloonManager& balloons) {
        const std::wstring id = args.Text();
        const double n = args.Number();
        // Must come before the clamp: NaN fails both comparisons in std::clamp and would pass
        // through unchanged.
        if (!std::isfinite(n)) return;
        // Clamped as a double, before the conversion, which gives the smallest int for numbers out
        // of range. So 3000000000 becomes 2147483647 instead of -2147483648, while 7.9 passes
        // through and is cut to 7 and -2.7 to -2.
        const double inRange = std::clamp(n, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        balloons.SetBalloonFrameNum(id, Interpreter::NumValue::Truncate(inRange));
    });
}

Value* SetBalloonFrameNumCmd(ScriptEngine& engine) {
    // Queues a call to the built-in registered as SetBalloonFrameNum. The argument kinds must
    // match what that handler reads, a text and then a number, and the second name must stay equal
    // to its registered one.
    return Interpreter::QueueDeferredCall(engine, L"SetBalloonFrameNumCmd", L"SetBalloonFrameNum",
                                          {QueuedArgument::Text, QueuedArgument::Number});
}

Value* BalloonToTop(ScriptEngine& engine) {
    return BalloonCall(engine, L"BalloonToTop", [](BuiltinArguments& args, BalloonManager& balloons) {
        balloons.BalloonToTop(args.Text());
    });
}

}  // namespace

// The texts are the names scripts call; the handlers pass the same names to their argument
// readers, so a rename has to change both.
void RegisterBalloonFunctions() {
    Interpreter::RegisterBuiltin(L"CreateBalloon", CreateBalloon);
    Interpreter::RegisterBuiltin(L"CallBalloon", CallBalloon);
    Interpreter::RegisterBuiltin(L"OpenBalloon", OpenBalloon);
    Interpreter::RegisterBuiltin(L"CloseBalloon", CloseBalloon);
    Interpreter::RegisterBuiltin(L"TerminateBalloon", TerminateBalloon);
    Interpreter::RegisterBuiltin(L"MoveBalloon", MoveBalloon);
    Interpreter::RegisterBuiltin(L"GetBalloonFrameNum", GetBalloonFrameNum);
    Interpreter::RegisterBuiltin(L"SetBalloonFrameNum", SetBalloonFrameNum);
    Interpreter::RegisterBuiltin(L"SetBalloonFrameNumCmd", SetBalloonFrameNumCmd);
    Interpreter::RegisterBuiltin(L"BalloonToTop", BalloonToTop);
}

}  // namespace Vorn::Builtins
