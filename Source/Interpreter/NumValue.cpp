/*
 * Implements the number value: its conversions, its unary operators and the glue that turns an
 * operator's Outcome into a Value. Integer conversions go through Truncate, so text and bit
 * operators see the number cut toward zero.
 */
#include "Source/Interpreter/NumValue.h"

#include <bit>
#include <climits>
#include <cstdint>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/NumValueOperators.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int NumValue::Truncate(double value) {
    // From the bits: the processor's own conversion needs its rounding mode
    // switched twice, which costs more than the rest of an operator.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    if (exponent < 0) return 0;
    // 2 to the 31st and beyond, infinities and NaN; -2147483648.x as well.
    if (exponent > 30) return INT_MIN;
    // The leading 1 of a normal double is not stored, so it is added here. For 5.75 the exponent
    // is 2, the shift is 50 and the magnitude is 5.
    const std::uint64_t mantissa = (bits & 0xFFFFFFFFFFFFFull) | (1ull << 52);
    const auto magnitude = static_cast<std::uint32_t>(mantissa >> (52 - exponent));
    // Negating in unsigned arithmetic cannot overflow, and the sign is applied after the cut, so
    // -5.75 gives -5.
    return static_cast<int>((bits >> 63) != 0 ? 0u - magnitude : magnitude);
}

int NumValue::ToInt() const { return Truncate(value_); }
double NumValue::ToNumber() const { return value_; }
std::wstring NumValue::ToString() const { return Marl::Text::IntToString(ToInt()); }
void NumValue::AppendText(std::wstring& text) const { Marl::Text::AppendInt(text, Truncate(value_)); }
bool NumValue::ToBool() const { return value_ != 0.0; }  // NaN is true

Value* NumValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    const Outcome outcome = Operate(op.kind, ValueOperand{right});
    if (outcome.kind == Outcome::Number) return engine.MakeNumValue(outcome.number);
    if (outcome.kind == Outcome::Truth) return engine.MakeBoolValue(outcome.number != 0.0);
    // An assignment operator has already changed this object, so the object itself is the result.
    return this;
}

Value* NumValue::UnaryOperation(ScriptEngine& engine, const Token& op) {
    switch (op.kind) {
    case OP_NOT: return engine.MakeBoolValue(!ToBool());
    // The fraction is lost first: 2.9 becomes 2, and the result is -3.
    case OP_BIT_NOT: return engine.MakeNumValue(~ToInt());
    case UNARY_PLUS: return engine.MakeNumValue(value_);
    case UNARY_MINUS: return engine.MakeNumValue(-value_);
    default: throw ScriptException(InvalidValueMessage);
    }
}

void NumValue::Assign(ScriptEngine&, Value& right) {
    CheckWritable();
    value_ = right.ToNumber();
}

}  // namespace Vorn::Interpreter
