#include "Source/Builtins/MathFunctions.h"

#include <climits>
#include <cmath>

#include "Framework/Numeric/RandomReal.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::NumValue;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// Results are whole numbers of the signed 32-bit range; NaN, infinities and
// anything outside give the smallest int, as the integer conversion does.
int FloorInt(double x) { return NumValue::Truncate(std::floor(x)); }
int CeilInt(double x) { return NumValue::Truncate(std::ceil(x)); }
// Halves away from zero.
int RoundInt(double x) { return x > 0 ? FloorInt(x + 0.5) : CeilInt(x - 0.5); }

template <int (*Rounding)(double)>
Value* Rounded(ScriptEngine& engine, const wchar_t* name) {
    BuiltinArguments args(engine, name);
    if (args.None()) return engine.MakeNumValue(0);
    return engine.MakeNumValue(Rounding(args.Number()));
}

Value* Round(ScriptEngine& engine) { return Rounded<RoundInt>(engine, L"Round"); }
Value* Floor(ScriptEngine& engine) { return Rounded<FloorInt>(engine, L"Floor"); }
Value* Ceil(ScriptEngine& engine) { return Rounded<CeilInt>(engine, L"Ceil"); }

// 0 to floor(n) - 1 for n of 1 or more; for smaller n, 0 down to floor(n).
// An n whose floor lies outside the signed 32-bit range, or that is not
// finite, gives the smallest int, as the rounding functions do.
Value* Rand(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"Rand");
    if (args.None()) return engine.MakeNumValue(0);
    double limit = std::floor(args.Number());
    if (!(limit >= INT_MIN && limit <= INT_MAX)) return engine.MakeNumValue(INT_MIN);
    return engine.MakeNumValue(FloorInt(Marl::Numeric::RandomReal() * limit));
}

}  // namespace

void RegisterMathFunctions() {
    Interpreter::RegisterBuiltin(L"Round", Round);
    Interpreter::RegisterBuiltin(L"Floor", Floor);
    Interpreter::RegisterBuiltin(L"Ceil", Ceil);
    Interpreter::RegisterBuiltin(L"Rand", Rand);
}

}  // namespace Vorn::Builtins
