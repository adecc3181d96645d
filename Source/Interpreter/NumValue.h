#pragma once
#include <climits>

#include "Source/Common/ApproxEqual.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/TokenKind.h"
#include "Source/Interpreter/Value.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

class NumValue : public Value {
public:
    explicit NumValue(double value, bool readOnly = true) : Value(NumberType, readOnly), value_(value) {}

    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    // Appends ToString's text.
    void AppendText(std::wstring& text) const;

    double Get() const { return value_; }
    void Set(double value) { value_ = value; }

    // Toward zero; NaN and values outside the 32-bit range give the
    // smallest int, without relying on the undefined conversion.
    static int Truncate(double value) {
        // The comparisons are false for NaN, which falls through as well.
        if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
        return INT_MIN;
    }
    // Remainder with the dividend's sign; the one quotient that does not fit
    // (smallest int by -1) gives 0. divisor must not be 0.
    static int Remainder(int dividend, int divisor) { return divisor == -1 ? 0 : dividend % divisor; }

    // What a binary operator with this number on the left gives: a new
    // number, a new truth value, or this value changed in place.
    struct Outcome {
        enum Kind { Number, Truth, Self } kind;
        double number;
    };
    // The binary operators. Right is the right operand as a Value, or as a
    // plain number (which converts as a number value would), so that the
    // evaluator can skip the calls for two numbers.
    template <typename Right>
    [[gnu::always_inline]] inline Outcome Operate(int kind, const Right& right);

private:
    friend void RemakePooled(NumValue& value, double number) {
        value.value_ = number;
        value.SetReadOnly(true);
    }

    static Outcome Number(double value) { return {Outcome::Number, value}; }
    static Outcome Truth(bool value) { return {Outcome::Truth, value ? 1.0 : 0.0}; }
    static Outcome Self() { return {Outcome::Self, 0.0}; }
    template <typename Right>
    static double NonZeroNumber(const Right& right) {
        double divisor = right.Number();
        if (divisor == 0.0) throw ScriptException(DivisionByZeroMessage);
        return divisor;
    }
    template <typename Right>
    static int NonZeroInt(const Right& right) {
        int divisor = right.Int();
        if (divisor == 0) throw ScriptException(DivisionByZeroMessage);
        return divisor;
    }

    double value_;
};

// The right operand of NumValue::Operate.
struct ValueOperand {
    const Value& value;
    double Number() const { return value.ToNumber(); }
    int Int() const { return value.ToInt(); }
    bool Bool() const { return value.ToBool(); }
};
struct NumberOperand {
    double value;
    double Number() const { return value; }
    int Int() const { return NumValue::Truncate(value); }
    bool Bool() const { return value != 0.0; }  // NaN is true
};

template <typename Right>
inline NumValue::Outcome NumValue::Operate(int kind, const Right& right) {
    switch (kind) {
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
        return Number(Remainder(Truncate(value_), divisor));
    }
    case OP_BIT_AND: return Number(Truncate(value_) & right.Int());
    case OP_BIT_OR: return Number(Truncate(value_) | right.Int());
    case OP_BIT_XOR: return Number(Truncate(value_) ^ right.Int());
    case OP_LOGICAL_AND: return Truth(value_ != 0.0 && right.Bool());
    case OP_LOGICAL_OR: return Truth(value_ != 0.0 || right.Bool());
    case OP_ASSIGN: CheckWritable(); value_ = right.Number(); return Self();
    case OP_ADD_ASSIGN: CheckWritable(); value_ += right.Number(); return Self();
    case OP_SUBTRACT_ASSIGN: CheckWritable(); value_ -= right.Number(); return Self();
    case OP_MULTIPLY_ASSIGN: CheckWritable(); value_ *= right.Number(); return Self();
    case OP_DIVIDE_ASSIGN: {
        CheckWritable();
        value_ /= NonZeroNumber(right);
        return Self();
    }
    case OP_REMAINDER_ASSIGN: {
        CheckWritable();
        int divisor = NonZeroInt(right);
        value_ = Remainder(Truncate(value_), divisor);
        return Self();
    }
    case OP_AND_ASSIGN: CheckWritable(); value_ = Truncate(value_) & right.Int(); return Self();
    case OP_XOR_ASSIGN: CheckWritable(); value_ = Truncate(value_) ^ right.Int(); return Self();
    case OP_OR_ASSIGN: CheckWritable(); value_ = Truncate(value_) | right.Int(); return Self();
    default: throw ScriptException(InvalidValueMessage);
    }
}

}  // namespace Vorn::Interpreter
