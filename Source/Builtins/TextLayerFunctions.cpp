#include "Source/Builtins/TextLayerFunctions.h"

#include <string>
#include <utility>

#include "Source/GameComponent/ScriptObject/TextLayerObject.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Value.h"

namespace Vorn::Builtins {

using GameComponent::TextLayerObject;
using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// Used for the size step and the opacity step alike, whichever the script leaves out.
constexpr int DefaultTransitionStep = 100;

// Hands out the address of one shared object, so unlike the engine's Make functions it creates
// nothing per call.
Value* Empty() { return &Interpreter::EmptyValue; }

// The text-layer rule, then the no-argument rule, then the body.
template <typename Body>
Value* LayerCall(ScriptEngine& engine, const wchar_t* name, Body body) {
    if (!Interpreter::InTextLine(engine)) return Empty();
    BuiltinArguments args(engine, name);
    // A call with an empty list ends here, so Wait() or SetFont() leaves the layer unchanged.
    if (args.None()) return Empty();
    // At least one argument is present at this point, so a body may read its first one untested
    // and needs More only for later ones.
    body(args, *engine.TextLayer());
    return Empty();
}

// Open and Close: both steps optional; anything but "," or ")" after the
// first is the transition message, not the ordinary syntax one.
Value* QueueTextLayerTransition(ScriptEngine& engine, bool open) {
    if (!Interpreter::InTextLine(engine)) return Empty();
    const wchar_t* name = open ? L"Open" : L"Close";
    BuiltinArguments args(engine, name);
    int sizeStep = DefaultTransitionStep;
    int opacityStep = DefaultTransitionStep;
    // Open() queues 100 and 100, Open(50) queues 50 and 100, and Open(50, 20) queues 50 and 20. A
    // single step is not copied to the other one.
    if (!args.None()) {
        sizeStep = args.Int();
        if (!args.None()) {
            // This takes the separator out of the token stream by hand, so that a wrong one can
            // raise the special message.
            if (engine.TakeTokenKind() != Interpreter::SEP_COMMA)
                throw Interpreter::ScriptException(std::wstring(L"で呼び出された命令") + name + L"の記述が不正です。");
            // The comma is already consumed, so evaluation starts directly at the second step.
            opacityStep = engine.Evaluate(true)->ToInt();
        }
    }
    // Fetched after both steps have been evaluated; a script error in either leaves nothing
    // queued.
    TextLayerObject& layer = *engine.TextLayer();
    if (open)
        layer.QueueOpen(sizeStep, opacityStep);
    else
        layer.QueueClose(sizeStep, opacityStep);
    return Empty();
}

Value* Open(ScriptEngine& engine) { return QueueTextLayerTransition(engine, true); }
Value* Close(ScriptEngine& engine) { return QueueTextLayerTransition(engine, false); }

// Opens no argument list, so it cannot go through LayerCall, which would skip the body of a call
// without arguments.
Value* ClearText(ScriptEngine& engine) {
    if (Interpreter::InTextLine(engine)) engine.TextLayer()->ClearText();
    return Empty();
}

Value* Wait(ScriptEngine& engine) {
    return LayerCall(engine, L"Wait", [](BuiltinArguments& args, TextLayerObject& layer) { layer.Wait(args.Int()); });
}

Value* SetTextStyle(ScriptEngine& engine) {
    return LayerCall(engine, L"SetTextStyle",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.ApplyTextStyle(args.Text()); });
}

Value* SetFont(ScriptEngine& engine) {
    return LayerCall(engine, L"SetFont",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.SetFontName(args.Text()); });
}

Value* SetFontSize(ScriptEngine& engine) {
    return LayerCall(engine, L"SetFontSize",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.SetFontSize(args.Int()); });
}

Value* SetFontColor(ScriptEngine& engine) {
    return LayerCall(engine, L"SetFontColor",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.SetFontColor(args.Text()); });
}

Value* SetFontQuality(ScriptEngine& engine) {
    return LayerCall(engine, L"SetFontQuality",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.SetFontQuality(args.Text()); });
}

Value* SetSpeed(ScriptEngine& engine) {
    return LayerCall(engine, L"SetSpeed",
                     [](BuiltinArguments& args, TextLayerObject& layer) { layer.SetSpeed(args.Int()); });
}

Value* LinkText(ScriptEngine& engine) {
    return LayerCall(engine, L"LinkText", [](BuiltinArguments& args, TextLayerObject& layer) {
        // The first argument is taken as a list of tokens instead of a value, and the layer
        // receives it as the link's code.
        Interpreter::TokenList code = args.Code();
        std::wstring label;
        // Without a second argument the label stays empty and the layer receives it that way.
        if (args.More()) label = args.Text();
        layer.AddLinkText(std::move(code), label);
    });
}

// A colour left out keeps its look.
Value* SetLinkTextColor(ScriptEngine& engine) {
    return LayerCall(engine, L"SetLinkTextColor", [](BuiltinArguments& args, TextLayerObject& layer) {
        const std::wstring normal = args.Text();
        std::wstring hover;
        std::wstring pressed;
        // Arguments are read strictly from left to right, so a pressed colour can only follow a
        // hover colour. With one colour given, the other two reach the layer as empty strings.
        if (args.More()) {
            hover = args.Text();
            if (args.More()) pressed = args.Text();
        }
        layer.SetLinkTextColors(normal, hover, pressed);
    });
}

// A flag left out turns that look's underline off.
Value* SetLinkTextUnderline(ScriptEngine& engine) {
    return LayerCall(engine, L"SetLinkTextUnderline", [](BuiltinArguments& args, TextLayerObject& layer) {
        const bool normal = args.Truth();
        bool hover = false;
        bool pressed = false;
        // SetLinkTextUnderline(true) passes true, false, false: the first flag is not carried over
        // to the other looks.
        if (args.More()) {
            hover = args.Truth();
            if (args.More()) pressed = args.Truth();
        }
        layer.SetLinkTextUnderlines(normal, hover, pressed);
    });
}

}  // namespace

void RegisterTextLayerFunctions() {
    Interpreter::RegisterBuiltin(L"Open", Open);
    Interpreter::RegisterBuiltin(L"Close", Close);
    Interpreter::RegisterBuiltin(L"ClearText", ClearText);
    Interpreter::RegisterBuiltin(L"Wait", Wait);
    Interpreter::RegisterBuiltin(L"SetTextStyle", SetTextStyle);
    Interpreter::RegisterBuiltin(L"SetFont", SetFont);
    Interpreter::RegisterBuiltin(L"SetFontSize", SetFontSize);
    Interpreter::RegisterBuiltin(L"SetFontColor", SetFontColor);
    Interpreter::RegisterBuiltin(L"SetFontQuality", SetFontQuality);
    Interpreter::RegisterBuiltin(L"SetSpeed", SetSpeed);
    Interpreter::RegisterBuiltin(L"LinkText", LinkText);
    Interpreter::RegisterBuiltin(L"SetLinkTextColor", SetLinkTextColor);
    Interpreter::RegisterBuiltin(L"SetLinkTextUnderline", SetLinkTextUnderline);
}

}  // namespace Vorn::Builtins
