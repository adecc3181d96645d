#include "Source/Interpreter/ExpressionRunner.h"

#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/StrValue.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

namespace {
using Action = ExpressionCode::Action;
using Step = ExpressionCode::Step;
}  // namespace

Value* ExpressionRunner::RunSteps(ScriptEngine& engine, const TokenList& tokens, const ExpressionCode& code,
                                  bool stopAtComma) {
    Value* stack[ExpressionCode::MaxDepth];
    std::size_t size = 0;
    stack[size++] = &EmptyValue;

    for (const Step* step = code.Steps();; ++step) {
        switch (step->action) {
        case Action::Number: stack[size++] = engine.MakeNumValue(step->number); break;
        case Action::String: stack[size++] = engine.MakeStrValue(tokens[step->token].text); break;
        case Action::True: stack[size++] = engine.MakeBoolValue(true); break;
        case Action::False: stack[size++] = engine.MakeBoolValue(false); break;
        case Action::Record: stack[size++] = engine.RecordReference(tokens[step->token]); break;
        case Action::Variable: stack[size++] = Variable(engine, tokens[step->token], *step); break;
        case Action::Parameter:
            if (Value* parameter = engine.LookUpParameter(tokens[step->token].text)) stack[size++] = parameter;
            break;
        case Action::Member: {
            const std::wstring& name = tokens[step->token].text;
            if (engine.scope_ == nullptr) RaiseBadName(name);
            engine.cursor_ = step->token + 1;
            stack[size++] = engine.LookUpScopeMember(engine.scope_->FindScope(name));
            if (engine.statement_ != &tokens || engine.cursor_ != step->next)
                return GoOnByTokens(engine, tokens, code, *step, stopAtComma, stack, size);
            break;
        }
        case Action::Call:
            stack[size++] = Call(engine, tokens, *step);
            if (engine.statement_ != &tokens || engine.cursor_ != step->next)
                return GoOnByTokens(engine, tokens, code, *step, stopAtComma, stack, size);
            break;
        case Action::Unary:
            if (size < 1) throw ScriptException(InvalidValueMessage);
            stack[size - 1] = stack[size - 1]->UnaryOperation(engine, tokens[step->token]);
            break;
        case Action::Binary: {
            if (size < 2) throw ScriptException(InvalidValueMessage);
            Value* right = stack[--size];
            Value*& left = stack[size - 1];
            if (left->TypeId() == NumberType && right->TypeId() == NumberType)
                left = Numbers(engine, *static_cast<NumValue*>(left), step->op, static_cast<NumValue*>(right)->Get());
            else if (step->op == OP_ADD && left->TypeId() == StringType)
                left = Join(engine, *static_cast<StrValue*>(left), *right, step->leftUnseen);
            else
                left = left->BinaryOperation(engine, tokens[step->token], *right);
            break;
        }
        case Action::VariableNumber: stack[size++] = VariableNumber(engine, tokens, *step); break;
        case Action::BinaryNumber: stack[size - 1] = WithNumber(engine, tokens, *step, *stack[size - 1]); break;
        case Action::Comma:
            if (size < 2) throw ScriptException(InvalidValueMessage);
            --size;
            stack[size - 1] = stack[size];
            break;
        case Action::Conditional: {
            if (size < 3) throw ScriptException(InvalidValueMessage);
            Value* otherwise = stack[--size];
            Value* then = stack[--size];
            stack[size - 1] = stack[size - 1]->ToBool() ? then : otherwise;
            break;
        }
        case Action::OpenBracket:
            throw ScriptException(step->next == 0 ? OpenParenthesisMessage : OpenBracketMessage);
        case Action::End:
            engine.cursor_ = step->next;
            return stack[size - 1];
        }
    }
}

// A call or a member access that ended where its code did not expect it
// leaves the rest to the token-by-token evaluation.
Value* ExpressionRunner::GoOnByTokens(ScriptEngine& engine, const TokenList& tokens, const ExpressionCode& code,
                                      const ExpressionCode::Step& step, bool stopAtComma, Value* const* stack,
                                      std::size_t size) {
    return engine.EvaluateTokens(stopAtComma, tokens, code.Waiting(step), code.WaitingCount(step), stack, size);
}

}  // namespace Vorn::Interpreter
