/*
 * A script value holding one bool, which changes only through assignment.
 */
#pragma once
#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

class BoolValue : public Value {
public:
    // Read-only unless told otherwise: results and constants need no flag, while a value that
    // scripts may assign to must be made with readOnly false.
    explicit BoolValue(bool value, bool readOnly = true) : Value(readOnly), value_(value) {}

    int TypeId() const override;
    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    bool Get() const { return value_; }

private:
    bool value_;
};

}  // namespace Vorn::Interpreter
