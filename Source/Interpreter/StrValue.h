/*
 * Holds one text as a script value and overrides the root type's conversions and operators for it.
 */
#pragma once
#include <string>
#include <utility>

#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

class StrValue : public Value {
public:
    // Read-only by default, which is what the engine's pooled results rely on; a variable passes
    // false so that scripts can assign to it.
    explicit StrValue(std::wstring text, bool readOnly = true) : Value(readOnly), text_(std::move(text)) {}

    int TypeId() const override;
    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

}  // namespace Vorn::Interpreter
