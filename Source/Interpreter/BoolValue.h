#pragma once
#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

class BoolValue : public Value {
public:
    explicit BoolValue(bool value, bool readOnly = true) : Value(BoolType, readOnly), value_(value) {}

    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    bool Get() const { return value_; }

private:
    friend void RemakePooled(BoolValue& value, bool truth) {
        value.value_ = truth;
        value.SetReadOnly(true);
    }

    bool value_;
};

}  // namespace Vorn::Interpreter
