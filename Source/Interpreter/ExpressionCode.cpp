#include "Source/Interpreter/ExpressionCode.h"

#include "Source/Interpreter/OperatorPriority.h"

namespace Vorn::Interpreter {

namespace {
// Stands in place of a token at the bottom of the operator stack.
constexpr std::uint32_t Sentinel = ExpressionCode::Nowhere;

int KindAt(const TokenList& tokens, std::size_t index) { return index < tokens.size() ? tokens[index].kind : INVALID; }

// The ")" that closes the "(" at open, counting parentheses only; Nowhere
// when the list ends first.
std::uint32_t ClosingParenthesis(const TokenList& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind == SEP_OPEN_PAREN) {
            ++depth;
        } else if (tokens[i].kind == SEP_CLOSE_PAREN && --depth == 0) {
            return static_cast<std::uint32_t>(i);
        }
    }
    return ExpressionCode::Nowhere;
}

// The token after a chain of members that begins with the "." at dot;
// Nowhere when a member is not a name, which the lookup raises.
std::uint32_t AfterMembers(const TokenList& tokens, std::size_t dot) {
    for (std::size_t c = dot + 1;; c += 2) {
        if (KindAt(tokens, c) != IDENTIFIER) return ExpressionCode::Nowhere;
        if (KindAt(tokens, c + 1) != OP_MEMBER) return static_cast<std::uint32_t>(c + 1);
    }
}
}  // namespace

std::unique_ptr<ExpressionCode> ExpressionCode::Make(const TokenList& tokens, std::size_t start, bool stopAtComma) {
    auto code = std::make_unique<ExpressionCode>();
    if (!code->Walk(tokens, start, stopAtComma) || code->depth_ > MaxDepth) return nullptr;
    code->JoinNumbers();
    code->MarkUnseenOperands();
    code->stepCount_ = code->steps_.size() - (code->EndsAt() != Nowhere ? 1 : 0);
    return code;
}

ExpressionCode::Step& ExpressionCode::Add(Action action, std::size_t token) {
    Step step;
    step.action = action;
    step.token = static_cast<std::uint32_t>(token);
    steps_.push_back(step);
    return steps_.back();
}

// Walks the tokens as the evaluator does, with the operators on a stack of
// their own and the values only counted; false for a token of no known kind.
bool ExpressionCode::Walk(const TokenList& tokens, std::size_t start, bool stopAtComma) {
    std::vector<std::uint32_t> operators{Sentinel};
    int depth = 1;
    auto operand = [this, &depth] {
        if (++depth > depth_) depth_ = depth;
    };
    auto topKind = [&] { return operators.back() == Sentinel ? DUMMY_OPERATOR : tokens[operators.back()].kind; };

    std::size_t cursor = start;
    for (;;) {
        const std::size_t t = cursor++;
        const int kind = KindAt(tokens, t);
        if (kind < 0 || kind >= TokenKindCount) return false;
        switch (kind) {
        case IDENTIFIER: {
            const int following = KindAt(tokens, cursor);
            if (following != SEP_OPEN_PAREN && following != OP_MEMBER) {
                Add(Action::Parameter, t);
                operand();
                continue;
            }
            const bool call = following == SEP_OPEN_PAREN;
            straight_ = false;
            Step& step = Add(call ? Action::Call : Action::Member, t);
            step.pending = static_cast<std::uint32_t>(waiting_.size());
            waiting_.push_back(static_cast<std::uint32_t>(operators.size() - 1));
            waiting_.insert(waiting_.end(), operators.begin() + 1, operators.end());
            operand();
            if (call) {
                const std::uint32_t close = ClosingParenthesis(tokens, cursor);
                step.next = close != Nowhere ? close + 1 : Nowhere;
            } else {
                step.next = AfterMembers(tokens, cursor);
            }
            // Past a call without its ")" the evaluation always goes on token by token.
            if (step.next == Nowhere) return true;
            cursor = step.next;
            continue;
        }
        case NUMBER: Add(Action::Number, t).number = tokens[t].number; operand(); continue;
        case STRING: Add(Action::String, t); operand(); continue;
        case KEYWORD_TRUE: Add(Action::True, t); operand(); continue;
        case KEYWORD_FALSE: Add(Action::False, t); operand(); continue;
        case FUNC_BLOCK: Add(Action::Record, t); operand(); continue;
        case VARIABLE: Add(Action::Variable, t); operand(); continue;
        default: break;
        }

        const int input = (kind == SEP_COMMA && stopAtComma) ? 0 : PriorityOf(kind).input;
        while (PriorityOf(topKind()).stack > input) {
            const std::uint32_t op = operators.back();
            const int opKind = tokens[op].kind;
            operators.pop_back();
            switch (PriorityOf(opKind).arity) {
            case 1: Add(Action::Unary, op).op = static_cast<std::uint8_t>(opKind); break;
            case 2:
                if (opKind == SEP_COMMA)
                    Add(Action::Comma, op);
                else
                    Add(Action::Binary, op).op = static_cast<std::uint8_t>(opKind);
                --depth;
                break;
            case 3:
                Add(Action::Conditional, op);
                depth -= 2;
                break;
            default: break;
            }
        }
        const int top = topKind();
        if (PriorityOf(top).stack == input) {
            if (top == SEP_OPEN_PAREN || top == SEP_OPEN_BRACKET) {
                if (kind != (top == SEP_OPEN_PAREN ? SEP_CLOSE_PAREN : SEP_CLOSE_BRACKET)) {
                    Add(Action::OpenBracket, t).next = top == SEP_OPEN_PAREN ? 0 : 1;
                    return true;
                }
                operators.pop_back();
                continue;
            }
            Add(Action::End, t).next = static_cast<std::uint32_t>(t);
            return true;
        }
        operators.push_back(static_cast<std::uint32_t>(t));
    }
}

// A number read just before an operator is that operator's right operand:
// one step makes it and applies the operator, so that two numbers need not
// pass through the value stack; a variable read just before that is the
// left operand, and joins the same step.
void ExpressionCode::JoinNumbers() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i].action == Action::Number && i + 1 < steps_.size() && steps_[i + 1].action == Action::Binary) {
            Step joined = steps_[i + 1];
            joined.action = Action::BinaryNumber;
            joined.number = steps_[i].number;
            if (kept > 0 && steps_[kept - 1].action == Action::Variable) {
                joined.action = Action::VariableNumber;
                joined.operand = steps_[kept - 1].token;
                --kept;
            }
            steps_[kept++] = joined;
            ++i;
            continue;
        }
        steps_[kept++] = steps_[i];
    }
    steps_.resize(kept);
}

// Follows which value each place of the value stack holds. A literal and a
// sum are new values that only the operator taking them sees; variables and
// what calls and member accesses give may be seen elsewhere. A parameter
// may give no value at all, which leaves the places unknown.
void ExpressionCode::MarkUnseenOperands() {
    for (const Step& step : steps_)
        if (step.action == Action::Parameter) return;
    std::vector<bool> made;  // the value stack above its bottom
    for (Step& step : steps_) {
        switch (step.action) {
        case Action::Number:
        case Action::String:
        case Action::True:
        case Action::False: made.push_back(true); break;
        case Action::Variable:
        case Action::Record:
        case Action::Member:
        case Action::Call: made.push_back(false); break;
        case Action::VariableNumber: made.push_back(step.op == OP_ADD); break;
        case Action::Unary:
            if (made.empty()) return;
            made.back() = false;
            break;
        case Action::BinaryNumber:
            if (made.empty()) return;
            step.leftUnseen = step.op == OP_ADD && made.back();
            made.back() = step.op == OP_ADD;
            break;
        case Action::Binary:
            if (made.size() < 2) return;
            made.pop_back();
            step.leftUnseen = step.op == OP_ADD && made.back();
            made.back() = step.op == OP_ADD;
            break;
        case Action::Comma: {
            if (made.size() < 2) return;
            const bool right = made.back();
            made.pop_back();
            made.back() = right;
            break;
        }
        case Action::Conditional:
            if (made.size() < 3) return;
            made.pop_back();
            made.pop_back();
            made.back() = false;
            break;
        default: return;
        }
    }
}

}  // namespace Vorn::Interpreter
