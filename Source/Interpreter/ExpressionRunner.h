#pragma once
#include <cstddef>

#include "Source/Interpreter/ExpressionCode.h"
#include "Source/Interpreter/NumValueOperators.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/StrValue.h"
#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

// Evaluates an expression from its code: the operands and operators in the
// order the code gives them, the values on a stack of its own. What the
// evaluation does, makes and raises is what evaluating the same tokens one
// by one does.
class ExpressionRunner {
public:
    // An expression of one step (such as $count += 1, or a built-in's
    // argument 1 or $a) is evaluated here, the others by the loop over their
    // steps.
    [[gnu::always_inline]] static Value* Run(ScriptEngine& engine, const TokenList& tokens, const ExpressionCode& code,
                                             bool stopAtComma) {
        if (code.StepCount() == 1) {
            const ExpressionCode::Step& step = *code.Steps();
            Value* value;
            switch (step.action) {
            case ExpressionCode::Action::VariableNumber: value = VariableNumber(engine, tokens, step); break;
            case ExpressionCode::Action::Variable: value = Variable(engine, tokens[step.token], step); break;
            case ExpressionCode::Action::Number: value = engine.MakeNumValue(step.number); break;
            case ExpressionCode::Action::Call:
                value = Call(engine, tokens, step);
                if (engine.statement_ != &tokens || engine.cursor_ != step.next) {
                    Value* const stack[2] = {&EmptyValue, value};
                    return GoOnByTokens(engine, tokens, code, step, stopAtComma, stack, 2);
                }
                break;
            default: return RunSteps(engine, tokens, code, stopAtComma);
            }
            engine.cursor_ = code.EndsAt();
            return value;
        }
        return RunSteps(engine, tokens, code, stopAtComma);
    }

private:
    static Value* RunSteps(ScriptEngine& engine, const TokenList& tokens, const ExpressionCode& code,
                           bool stopAtComma);

    // The list's tokens cannot change under its code, so only a cleared or
    // another table makes the variable be looked up again.
    [[gnu::always_inline]] static Value* Variable(ScriptEngine& engine, const Token& name,
                                                  const ExpressionCode::Step& step) {
        const unsigned generation = engine.variables_.Generation();
        if (step.generation != generation) {
            step.variable = engine.VariableValue(name);
            step.generation = generation;
        }
        return step.variable;
    }

    // An operator on two numbers, without the calls of the value family.
    [[gnu::always_inline]] static Value* Numbers(ScriptEngine& engine, NumValue& left, int op, double right) {
        const NumValue::Outcome outcome = left.Operate(op, NumberOperand{right});
        if (outcome.kind == NumValue::Outcome::Number) return engine.MakeNumValue(outcome.number);
        if (outcome.kind == NumValue::Outcome::Truth) return engine.MakeBoolValue(outcome.number != 0.0);
        return &left;
    }

    // A call of a built-in, found once.
    [[gnu::always_inline]] static Value* Call(ScriptEngine& engine, const TokenList& tokens,
                                              const ExpressionCode::Step& step) {
        const std::wstring& name = tokens[step.token].text;
        engine.cursor_ = step.token + 2;
        if (step.builtin == nullptr) {
            // Table entries stay where they are; a missing name is looked up again next time.
            auto found = FindBuiltin(name);
            if (found == Builtins().end()) RaiseUnknownBuiltin(name);
            step.builtin = &*found;
        }
        return engine.CallHandler(name, *step.builtin);
    }

    // "+" with a text on the left. A left operand that nothing else sees takes
    // the sum itself; the value the sum would have been is only counted.
    [[gnu::always_inline]] static Value* Join(ScriptEngine& engine, StrValue& left, const Value& right,
                                              bool leftUnseen) {
        if (!leftUnseen) return left.Join(engine, right);
        engine.texts_.MakeUnused(std::wstring());
        left.AppendPooled(right);
        return &left;
    }

    // The step's operator with this on its left and the step's new number on
    // its right.
    [[gnu::always_inline]] static Value* WithNumber(ScriptEngine& engine, const TokenList& tokens,
                                                    const ExpressionCode::Step& step, Value& left) {
        if (left.TypeId() == NumberType) {
            // The number only counts: nothing but the operator sees it.
            engine.numbers_.MakeUnused(step.number);
            return Numbers(engine, static_cast<NumValue&>(left), step.op, step.number);
        }
        NumValue* right = engine.MakeNumValue(step.number);
        if (step.op == OP_ADD && left.TypeId() == StringType)
            return Join(engine, static_cast<StrValue&>(left), *right, step.leftUnseen);
        return left.BinaryOperation(engine, tokens[step.token], *right);
    }

    // A variable on the left of an operator and a number on its right.
    [[gnu::always_inline]] static Value* VariableNumber(ScriptEngine& engine, const TokenList& tokens,
                                                        const ExpressionCode::Step& step) {
        return WithNumber(engine, tokens, step, *Variable(engine, tokens[step.operand], step));
    }
    [[gnu::noinline]] static Value* GoOnByTokens(ScriptEngine& engine, const TokenList& tokens,
                                                 const ExpressionCode& code, const ExpressionCode::Step& step,
                                                 bool stopAtComma, Value* const* stack, std::size_t size);
};

}  // namespace Vorn::Interpreter
