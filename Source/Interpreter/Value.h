#pragma once
#include <cstdint>
#include <string>

namespace Vorn::Interpreter {

class ScriptEngine;
struct Token;

// Type ids as scripts and built-ins see them.
enum ValueType : int { NoValueType = 0, NumberType = 1, StringType = 2, BoolType = 3, FuncObjectType = 4 };

// The root of the script value family and the "no value" type. Each type
// converts itself and implements the operators it is the left operand of;
// results come from the engine's per-statement pools.
class Value {
public:
    explicit Value(bool readOnly = true) : type_(NoValueType), readOnly_(readOnly) {}
    virtual ~Value() = default;

    // Fixed when the value is made, and read without a call: the evaluator
    // tests it on every operator.
    int TypeId() const { return type_; }
    virtual int ToInt() const;
    virtual double ToNumber() const;
    virtual std::wstring ToString() const;
    virtual bool ToBool() const;
    virtual Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right);
    virtual Value* UnaryOperation(ScriptEngine& engine, const Token& op);
    virtual void Assign(ScriptEngine& engine, Value& right);

    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    Value(ValueType type, bool readOnly) : type_(static_cast<std::uint8_t>(type)), readOnly_(readOnly) {}
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;
    // Raises "'<text>'には代入できません。" for a read-only value.
    void CheckWritable() const {
        if (readOnly_) RaiseNotAssignable();
    }
    [[noreturn]] void RaiseNotAssignable() const;

private:
    std::uint8_t type_;
    bool readOnly_;
};

// Bottom of the evaluator's value stack, result of an empty expression and
// of built-ins that return nothing. Read-only for the life of the process.
extern Value EmptyValue;

}  // namespace Vorn::Interpreter
