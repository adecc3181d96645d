/*
 * Converts one script value to a whole number, a number, a text or a truth value, or formats a
 * number with a chosen count of digits. The conversions themselves are done by the typed reads of
 * BuiltinArguments; the handlers pick the read and wrap its result. They need no calling
 * character, and a call without arguments gives the zero, empty or false value of the result type.
 */
#include "Source/Builtins/ConversionFunctions.h"

#include <algorithm>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

Value* ToInt(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"ToInt");
    if (args.None()) return engine.MakeNumValue(0);
    return engine.MakeNumValue(args.Int());
}

Value* ToNum(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"ToNum");
    if (args.None()) return engine.MakeNumValue(0);
    return engine.MakeNumValue(args.Number());
}

Value* ToStr(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"ToStr");
    if (args.None()) return engine.MakeStrValue(L"");
    return engine.MakeStrValue(args.Text());
}

Value* ToBool(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"ToBool");
    if (args.None()) return engine.MakeBoolValue(false);
    return engine.MakeBoolValue(args.Truth());
}

Value* ToFixed(ScriptEngine& engine) {
    constexpr int DefaultDigits = 6;
    constexpr int MaxDigits = 20;
    BuiltinArguments args(engine, L"ToFixed");
    if (args.None()) return engine.MakeStrValue(L"");
    double value = args.Number();
    // The count of digits is optional and held to 0 to 20: 30 gives 20, -1 gives 0, and a call
    // with the number alone uses 6. It is read after the number, in script order.
    int digits = args.More() ? std::clamp(args.Int(), 0, MaxDigits) : DefaultDigits;
    return engine.MakeStrValue(Marl::Text::DoubleToString(digits, value));
}

}  // namespace

void RegisterConversionFunctions() {
    Interpreter::RegisterBuiltin(L"ToInt", ToInt);
    Interpreter::RegisterBuiltin(L"ToNum", ToNum);
    Interpreter::RegisterBuiltin(L"ToStr", ToStr);
    Interpreter::RegisterBuiltin(L"ToBool", ToBool);
    Interpreter::RegisterBuiltin(L"ToFixed", ToFixed);
}

}  // namespace Vorn::Builtins
