/*
 * Lets an expression carry a registry record and its pick weight as one value, with multiplication
 * setting the weight.
 */
#pragma once
#include "Source/Interpreter/Value.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::Interpreter {

// A reference to a record of the character's registry, with a weight for
// weighted picks. The record is not owned.
class FuncObjectValue : public Value {
public:
    explicit FuncObjectValue(const Script::ScriptRecord* record, bool readOnly = true)
        : Value(FuncObjectType, readOnly), record_(record) {}

    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    const Script::ScriptRecord* Record() const { return record_; }
    double Weight() const { return weight_; }
    void SetWeight(double weight) { weight_ = weight; }

private:
    // Turns a pooled object into a reference to another record. The weight must go back to 1.0, or
    // a product left from an earlier use would carry over. Read-only marks it as a temporary,
    // which multiplication may scale in place.
    friend void RemakePooled(FuncObjectValue& value, const Script::ScriptRecord* record) {
        value.record_ = record;
        value.weight_ = 1.0;
        value.SetReadOnly(true);
    }

    const Script::ScriptRecord* record_;
    double weight_ = 1.0;
};

}  // namespace Vorn::Interpreter
