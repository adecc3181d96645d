/*
 * Holds the one switch that carries out each binary operator with a number on the left. Operate
 * reads the right side through Number, Int or Bool, so the same code serves a Value and a plain
 * double, and it reports a new number, a truth value or itself as an Outcome. The caller makes the
 * Value.
 */
#pragma once
#include "Source/Common/ApproxEqual.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/TokenKind.h"
#include "Source/Interpreter/ValueMessages.h"

// The binary operators of a number, for NumValue::BinaryOperation and for
// the evaluator's two numbers; apart because it needs the engine whole.
namespace Vorn::Interpreter {

namespace NumberOperators {
template <typename Right>
double NonZeroNumber(const Right& right) {
    double divisor = right.Number();
    if (divisor == 0.0) throw ScriptException(DivisionByZeroMessage);
    return divisor;
}

template <typename Right>
int NonZeroInt(const Right& right) {
    // The test comes after truncation, so a remainder by 0.5 raises the division error while a
    // division by 0.5 does not.
    int divisor = right.Int();
    if (divisor == 0) throw ScriptException(DivisionByZeroMessage);
    return divisor;
}
}  // namespace NumberOperators

template <typename Right>
[[gnu::always_inline]] inline NumValue::Outcome NumValue::Operate(int kind, const Right& right) {
    using NumberOperators::NonZeroInt;
    using NumberOperators::NonZeroNumber;
    switch (kind) {
    // Equality is approximate but the ordering operators below are exact, so two very close
    // numbers can be both equal and less.
    case OP_EQUAL: return Truth(Common::ApproxEqual(value_, right.Number()));
    case OP_NOT_EQUAL: return Truth(!Common::ApproxEqual(value_, right.Number()));
    case OP_GREATER_EQUAL: return Truth(value_ >= right.Number());
    case OP_GREATER: return Truth(value_ > right.Number());
    case OP_LESS_EQUAL: return Truth(value_ <= right.Number());
    case OP_LESS: return Truth(value_ < right.Number());
    case OP_ADD: return Number(value_ + right.Number());
    case OP_SUBTRACT: return Number(value_ - right.Number());
    case OP_MULTIPLY: return Number(value_ * right.Number());
    case OP_DIVIDE: return Number(value_ / NonZeroNumber(right));
    case OP_REMAINDER: {
        int divisor = NonZeroInt(right);
        // Both sides are integers by now: -7.9 and 3 give -7 % 3, which is -1.
        return Number(Remainder(Truncate(value_), divisor));
    }
    case OP_BIT_AND: return Number(Truncate(value_) & right.Int());
    case OP_BIT_OR: return Number(Truncate(value_) | right.Int());
    case OP_BIT_XOR: return Number(Truncate(value_) ^ right.Int());
    // Only the conversion of the right side is skipped when the left decides; the operand itself
    // has been evaluated before this call.
    case OP_LOGICAL_AND: return Truth(value_ != 0.0 && right.Bool());
    case OP_LOGICAL_OR: return Truth(value_ != 0.0 || right.Bool());
    case OP_ASSIGN: CheckWritable(); value_ = right.Number(); return Self();
    case OP_ADD_ASSIGN: CheckWritable(); value_ += right.Number(); return Self();
    case OP_SUBTRACT_ASSIGN: CheckWritable(); value_ -= right.Number(); return Self();
    case OP_MULTIPLY_ASSIGN: CheckWritable(); value_ *= right.Number(); return Self();
    case OP_DIVIDE_ASSIGN: {
        CheckWritable();
        // A zero divisor raises before the store, so the variable keeps its old value.
        value_ /= NonZeroNumber(right);
        return Self();
    }
    case OP_REMAINDER_ASSIGN: {
        CheckWritable();
        int divisor = NonZeroInt(right);
        value_ = Remainder(Truncate(value_), divisor);
        return Self();
    }
    // Both sides are truncated and the fraction is not kept: 6.7 with 3 leaves 2.
    case OP_AND_ASSIGN: CheckWritable(); value_ = Truncate(value_) & right.Int(); return Self();
    case OP_XOR_ASSIGN: CheckWritable(); value_ = Truncate(value_) ^ right.Int(); return Self();
    case OP_OR_ASSIGN: CheckWritable(); value_ = Truncate(value_) | right.Int(); return Self();
    default: throw ScriptException(InvalidValueMessage);
    }
}

}  // namespace Vorn::Interpreter
