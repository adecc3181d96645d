#pragma once
#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

class NumValue : public Value {
public:
    explicit NumValue(double value, bool readOnly = true) : Value(readOnly), value_(value) {}

    int TypeId() const override;
    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    double Get() const { return value_; }
    void Set(double value) { value_ = value; }

    // Toward zero; NaN and values outside the 32-bit range give the
    // smallest int, without relying on the undefined conversion.
    static int Truncate(double value);
    // Remainder with the dividend's sign; the one quotient that does not fit
    // (smallest int by -1) gives 0. divisor must not be 0.
    static int Remainder(int dividend, int divisor);

private:
    double value_;
};

}  // namespace Vorn::Interpreter
