#pragma once
#include "Source/Interpreter/Value.h"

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
    static int Truncate(double value);
    // Remainder with the dividend's sign; the one quotient that does not fit
    // (smallest int by -1) gives 0. divisor must not be 0.
    static int Remainder(int dividend, int divisor) { return divisor == -1 ? 0 : dividend % divisor; }

    // The binary operators with this number on the left. Right is the right
    // operand as a Value, or as a plain number (which converts as a number
    // value would), so that the evaluator can skip the calls for two
    // numbers. Defined in NumValueOperators.h.
    struct Outcome {
        enum Kind { Number, Truth, Self } kind;
        double number;
    };
    template <typename Right>
    Outcome Operate(int kind, const Right& right);

private:
    static Outcome Number(double value) { return {Outcome::Number, value}; }
    static Outcome Truth(bool value) { return {Outcome::Truth, value ? 1.0 : 0.0}; }
    static Outcome Self() { return {Outcome::Self, 0.0}; }
    friend void RemakePooled(NumValue& value, double number) {
        value.value_ = number;
        value.SetReadOnly(true);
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

}  // namespace Vorn::Interpreter
