/*
 * Runs script statements and evaluates their expressions on one shared state: the current
 * statement and cursor, the if-levels, the operator and value stacks and the value pools. Work on
 * whole token lists goes through Enter, which sets that state aside when a running built-in calls
 * back in. A statement is chosen by its first token, and its expressions run through kept code
 * where there is some, otherwise through a loop over the tokens with two stacks. Built-ins read
 * their arguments from the same cursor, so each step must leave it on the next unread token.
 */
#include "Source/Interpreter/ScriptEngine.h"

#include <cstdint>
#include <utility>

#include "Framework/Numeric/RandomReal.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ExpressionRunner.h"
#include "Source/Interpreter/ListCode.h"
#include "Source/Interpreter/OperatorPriority.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ValueMessages.h"
#include "Source/Script/RecordRegistry.h"

namespace Vorn::Interpreter {

namespace {
// Puts a stack back to the size it had, also when an exception leaves.
template <typename Stack>
class StackMark {
public:
    explicit StackMark(Stack& stack) : stack_(stack), size_(stack.size()) {}
    // The stack must not be below the mark here, because resize would then fill it up with null
    // pointers.
    ~StackMark() { stack_.resize(size_); }
    std::size_t Size() const { return size_; }

private:
    Stack& stack_;
    std::size_t size_;
};

// What the token-by-token evaluation reads its waiting operators from when
// none are waiting.
const TokenList NoTokens;

// ToBool, without the call for a truth value.
inline bool Truth(const Value& value) {
    return value.TypeId() == BoolType ? static_cast<const BoolValue&>(value).Get() : value.ToBool();
}

// Counts one level of built-in calls for as long as the call runs.
class CallLevel {
public:
    explicit CallLevel(int& depth) : depth_(depth) { ++depth_; }
    ~CallLevel() { --depth_; }

private:
    int& depth_;
};
}  // namespace

// An evaluation entry point inside a running built-in: the engine is in the
// middle of a statement, whose statement, cursor, if-levels, return flag and
// values are kept and given back; the nested evaluation only resets the
// pools down to what the interrupted statement had made.
class ScriptEngine::EntryGuard {
public:
    explicit EntryGuard(ScriptEngine& engine)
        : engine_(engine),
          statement_(engine.statement_),
          code_(engine.code_),
          codeFound_(engine.codeFound_),
          cursor_(engine.cursor_),
          returnFlag_(engine.returnFlag_) {
        // The engine is left with this guard's empty levels, so a skipped branch of the
        // interrupted run cannot make the nested one skip its statements.
        ifLevels_.Swap(engine.ifLevels_);
        // The old bases are read before SetPoolBases replaces them. If the outer statement has
        // made 5 numbers from base 0, the nested base is 5 and the guard later puts back 0; guards
        // can nest in this way to further levels.
        bases_[0] = engine.numbers_.Base();
        bases_[1] = engine.texts_.Base();
        bases_[2] = engine.booleans_.Base();
        bases_[3] = engine.records_.Base();
        engine.SetPoolBases(engine.numbers_.Size(), engine.texts_.Size(), engine.booleans_.Size(),
                            engine.records_.Size());
        engine.returnFlag_ = false;
    }

    ~EntryGuard() {
        engine_.statement_ = statement_;
        engine_.code_ = code_;
        engine_.codeFound_ = codeFound_;
        engine_.cursor_ = cursor_;
        engine_.returnFlag_ = returnFlag_;
        engine_.ifLevels_.Swap(ifLevels_);
        // The nested result stays above the bases until the outer statement
        // ends, so the built-in can still read it.
        engine_.SetPoolBases(bases_[0], bases_[1], bases_[2], bases_[3]);
    }

private:
    ScriptEngine& engine_;
    const TokenList* statement_;
    ListCode* code_;
    bool codeFound_;
    std::size_t cursor_;
    bool returnFlag_;
    IfLevelStack ifLevels_;
    std::size_t bases_[4] = {};
};

// Runs an evaluation entry point's work; outside a built-in nothing needs
// keeping and the pools start from nothing.
template <typename Work>
[[gnu::always_inline]] inline auto ScriptEngine::Enter(Work work) {
    // A call depth above 0 is the sign that a built-in is running. The guard lives until the
    // work's result has been formed, so the work still sees its own statement and cursor while it
    // returns.
    if (callDepth_ > 0) {
        EntryGuard entry(*this);
        return work();
    }
    SetPoolBases(0, 0, 0, 0);
    return work();
}

void ScriptEngine::SetPoolBases(std::size_t numbers, std::size_t texts, std::size_t booleans, std::size_t records) {
    numbers_.SetBase(numbers);
    texts_.SetBase(texts);
    booleans_.SetBase(booleans);
    records_.SetBase(records);
}

ScriptEngine::ScriptEngine(std::size_t poolCapacity)
    : numbers_(poolCapacity), texts_(poolCapacity), booleans_(poolCapacity), records_(poolCapacity) {
    ifLevels_.Reserve(16);
    operators_.reserve(64);
    values_.reserve(64);
    pushes_.reserve(16);
}

ScriptEngine::~ScriptEngine() { variables_.Clear(); }

// Values above the base may be remade after this, so a pointer to a pooled value must not be kept
// from one statement to the next.
void ScriptEngine::ResetValuePools() {
    numbers_.Reset();
    texts_.Reset();
    booleans_.Reset();
    records_.Reset();
}

ListCode* ScriptEngine::NewCodeOf(const TokenList& tokens) {
    // An empty list has nothing to keep, and is left untouched: records
    // share one for their missing settings.
    if (tokens.empty()) return nullptr;
    // A list changed behind its code (through its plain vector) is taken as new.
    if (tokens.Code() == nullptr && !tokens.EvaluatedBefore()) {
        // The first evaluation goes token by token and only leaves this mark. Code is made on the
        // second, so a list evaluated once does not pay for it.
        tokens.MarkEvaluated();
        return nullptr;
    }
    tokens.KeepCode(std::make_unique<ListCode>(tokens));
    return tokens.Code();
}

// ---- Statements ----

// The evaluation of an expression of the current statement, through its
// code when the statement has some.
[[gnu::always_inline]] inline Value* ScriptEngine::EvaluateHere(bool stopAtComma) {
    if (ListCode* code = CurrentCode()) {
        if (const ExpressionCode* expression = code->Expression(*statement_, cursor_, stopAtComma))
            return ExpressionRunner::Run(*this, *statement_, *expression, stopAtComma);
    }
    return EvaluateByTokens(stopAtComma);
}

void ScriptEngine::RunStatements(const std::vector<TokenList>& statements) {
    Enter([&] { RunList(statements); });
}

void ScriptEngine::RunList(const std::vector<TokenList>& statements) {
    // A run abandoned by an exception must not leave its levels to the next.
    ifLevels_.Clear();
    returnFlag_ = false;
    for (const TokenList& statement : statements) {
        // An empty list has no front token to read, so it gets the kind INVALID and is handled by
        // the default case.
        ExecuteHere(statement.empty() ? static_cast<int>(INVALID) : statement.front().kind, &statement);
        if (returnFlag_) break;
    }
    returnFlag_ = false;
    ifLevels_.Clear();
}

void ScriptEngine::ExecuteStatement() { ExecuteHere(CurrentTokenKind(), nullptr); }

// One statement from the cursor, whose first token is of that kind. A
// statement of a run is begun (made current, pools reset) only once it is
// read: a skipped statement, else and endif read nothing of their line.
[[gnu::always_inline]] inline void ScriptEngine::ExecuteHere(int kind, const TokenList* toBegin) {
    bool branchControl = kind >= KEYWORD_IF && kind <= KEYWORD_ENDIF;
    // Branch keywords are followed even while skipping. Otherwise the endif of an inner if would
    // close the outer one.
    if (ifLevels_.Skipping() && !branchControl) return;
    switch (kind) {
    case KEYWORD_NUMBER:
        BeginReading(toBegin);
        DeclareVariables(NumberType);
        return;
    case KEYWORD_STRING:
        BeginReading(toBegin);
        DeclareVariables(StringType);
        return;
    case KEYWORD_BOOL:
        BeginReading(toBegin);
        DeclareVariables(BoolType);
        return;
    case KEYWORD_IF: ExecuteIf(toBegin); return;
    case KEYWORD_ELSEIF: ExecuteElseIf(toBegin); return;
    case KEYWORD_ELSE:
        ++cursor_;
        if (ifLevels_.Empty()) throw ScriptException(L"'else' に対応する 'if' が必要です。");
        // After a false if the level is 0 and else makes it 1, so the branch runs. After a taken
        // branch it is 1 and becomes 2. An if inside a skipped branch has 2 and stays there.
        ifLevels_.SetTop(ifLevels_.Top() == 0 ? 1 : 2);
        return;
    case KEYWORD_ENDIF:
        ++cursor_;
        if (ifLevels_.Empty()) throw ScriptException(L"'endif' に対応する 'if' が必要です。");
        ifLevels_.Pop();
        return;
    case KEYWORD_RETURN:
        ++cursor_;
        // The rest of the line is not read; RunList sees the flag after this statement and ends
        // the run.
        returnFlag_ = true;
        return;
    default:
        if (toBegin != nullptr) BeginStatement(*toBegin);
        EvaluateHere(false);
        return;
    }
}

// The statement of a run that is about to be read is begun; the cursor
// moves past its keyword.
[[gnu::always_inline]] inline void ScriptEngine::BeginReading(const TokenList* toBegin) {
    if (toBegin != nullptr) BeginStatement(*toBegin);
    ++cursor_;
}

[[gnu::always_inline]] inline bool ScriptEngine::ReadCondition(bool elseif) {
    // The code knows a condition of a statement that begins with its keyword.
    ListCode* code = cursor_ == 1 ? CurrentCode() : nullptr;
    if (code != nullptr) {
        if (const ExpressionCode* condition = code->Condition(*statement_)) {
            cursor_ = 2;
            // The flag must be true, since FindCondition asked for the code of the expression that
            // stops at a comma.
            Value* value = ExpressionRunner::Run(*this, *statement_, *condition, true);
            // FindCondition accepts only a list whose last token is the closing bracket. With the
            // 4 tokens of if ( $a ) the cursor goes straight to 4.
            cursor_ = code->AfterCondition();
            return Truth(*value);
        }
    }
    const wchar_t* badSyntax = elseif ? L"elseif 文の記述が不正です。" : L"if 文の記述が不正です。";
    if (TakeTokenKind() != SEP_OPEN_PAREN) throw ScriptException(badSyntax);
    // A comma ends the expression, so a condition such as (1, 2) fails at the check for the
    // closing bracket below.
    bool condition = EvaluateHere(true)->ToBool();
    if (TakeTokenKind() != SEP_CLOSE_PAREN)
        throw ScriptException(elseif ? L"elseif 文が')'で閉じられていません。" : L"if 文が')'で閉じられていません。");
    if (CurrentTokenKind() != INVALID) throw ScriptException(badSyntax);
    return condition;
}

void ScriptEngine::ExecuteIf(const TokenList* toBegin) {
    if (ifLevels_.Skipping()) {
        ++cursor_;
        // Level 2 keeps each branch of this inner if skipped, its else included, and gives its
        // endif a level to pop.
        ifLevels_.Push(2);
        return;
    }
    // Level 0 already means skipping, so a false condition needs no further step. Statements that
    // a built-in runs during the condition are not affected, because EntryGuard takes the levels
    // away for that time.
    ifLevels_.Push(0);
    BeginReading(toBegin);
    if (ReadCondition(false)) ifLevels_.SetTop(1);
}

void ScriptEngine::ExecuteElseIf(const TokenList* toBegin) {
    if (ifLevels_.Empty()) throw ScriptException(L"'elseif' に対応する 'if' が必要です。");
    // The condition is read only while no branch has been taken. After a taken one it is not
    // evaluated, so calls inside it do not run.
    if (ifLevels_.Top() == 0) {
        BeginReading(toBegin);
        if (ReadCondition(true)) ifLevels_.SetTop(1);
    } else {
        ++cursor_;
        ifLevels_.SetTop(2);
    }
}

void ScriptEngine::DeclareVariables(int type) {
    for (;;) {
        const Token& name = CurrentToken();
        ++cursor_;
        if (name.kind != VARIABLE) throw ScriptException(L"'" + name.text + L"'は変数名として使用できません。");
        Value* variable = variables_.Find(name.text);
        if (variable != nullptr && variable->TypeId() != type)
            throw ScriptException(L"'" + name.text + L"' は別の型で宣言されています。");
        // A name already declared with the same type keeps its variable and value, so the same
        // declaration can run repeatedly.
        if (variable == nullptr) variable = variables_.Declare(name.text, type);
        int next = TakeTokenKind();
        if (next == OP_ASSIGN) {
            // Stopping at the comma leaves it to separate declarations: $a = 1, $b = 2 declares
            // two variables.
            variable->Assign(*this, *EvaluateHere(true));
            next = TakeTokenKind();
        }
        if (next == SEP_COMMA) continue;
        if (next == INVALID) return;
        throw ScriptException(L"変数宣言の終わりが不正です。");
    }
}

// ---- Expressions ----

Value* ScriptEngine::Evaluate(bool stopAtComma) { return EvaluateHere(stopAtComma); }

Value* ScriptEngine::EvaluateByTokens(bool stopAtComma) {
    // This value lies under the operands, so an expression without any still has a result to
    // return.
    Value* const bottom = &EmptyValue;
    return EvaluateTokens(stopAtComma, NoTokens, nullptr, 0, &bottom, 1);
}

// Can continue an evaluation already under way: waiting holds the token positions of operators not
// yet applied, and values holds the operands made so far, both from the bottom up. The cursor must
// stand on the next token to read. Values must not point into values_, which is inserted into
// here.
Value* ScriptEngine::EvaluateTokens(bool stopAtComma, const TokenList& tokens, const std::uint32_t* waiting,
                                    std::size_t waitingCount, Value* const* values, std::size_t valueCount) {
    StackMark<std::vector<const Token*>> operatorMark(operators_);
    StackMark<std::vector<Value*>> valueMark(values_);
    // Nested evaluations share both stacks. This base marks where the operands of this one start.
    const std::size_t valueBase = values_.size();
    operators_.push_back(&OperatorSentinel);
    for (std::size_t i = 0; i < waitingCount; ++i) operators_.push_back(&tokens[waiting[i]]);
    values_.insert(values_.end(), values, values + valueCount);

    for (;;) {
        const Token& token = CurrentToken();
        const int kind = token.kind;
        ++cursor_;
        switch (kind) {
        case IDENTIFIER: {
            int following = CurrentTokenKind();
            if (following == SEP_OPEN_PAREN) {
                // CallBuiltin expects the cursor on the name, not behind it.
                --cursor_;
                values_.push_back(CallBuiltin());
            } else if (following == OP_MEMBER) {
                if (scope_ == nullptr) RaiseBadName(token.text);
                values_.push_back(LookUpScopeMember(scope_->FindScope(token.text)));
            } else if (Value* parameter = LookUpParameter(token.text)) {
                values_.push_back(parameter);
            }
            continue;
        }
        case NUMBER: values_.push_back(MakeNumValue(token.number)); continue;
        case STRING: values_.push_back(MakeStrValue(token.text)); continue;
        case KEYWORD_TRUE: values_.push_back(MakeBoolValue(true)); continue;
        case KEYWORD_FALSE: values_.push_back(MakeBoolValue(false)); continue;
        case FUNC_BLOCK: values_.push_back(RecordReference(token)); continue;
        // The variable itself is pushed, not a copy, so assignment operators can change it and
        // later changes show through. With a number $a of 1, $a + ($a += 1) gives 4, as both
        // operands are the same object.
        case VARIABLE: values_.push_back(VariableValue(token)); continue;
        default: break;
        }

        // A comma that stops the expression gets priority 0, so the operators waiting above the
        // sentinel are applied first. Inside an open bracket it meets that bracket and raises an
        // error.
        const int input = (kind == SEP_COMMA && stopAtComma) ? 0 : PriorityOf(kind).input;
        while (PriorityOf(operators_.back()->kind).stack > input) ApplyTopOperator(valueBase);
        // No stack priority in the table other than 0 is also an input priority, so the two are
        // equal only where an ending token meets an opening bracket or the sentinel.
        const int top = operators_.back()->kind;
        if (PriorityOf(top).stack == input) {
            if (top == SEP_OPEN_PAREN) {
                if (kind != SEP_CLOSE_PAREN) throw ScriptException(OpenParenthesisMessage);
                operators_.pop_back();
                continue;
            }
            if (top == SEP_OPEN_BRACKET) {
                if (kind != SEP_CLOSE_BRACKET) throw ScriptException(OpenBracketMessage);
                operators_.pop_back();
                continue;
            }
            break;  // the sentinel: the expression is complete
        }
        // In 1 + 2 * 3 the * arrives with 23 against the waiting 22 of +, so both wait and * is
        // applied first, giving 7. In 7 - 2 - 1 the second - arrives with 21, so the first is
        // applied at once and the result is 4.
        operators_.push_back(&token);
    }
    // The token that ended the expression stays unread, so the caller can check whether it is a
    // comma, a closing bracket or the end.
    --cursor_;
    return values_.back();
}

void ScriptEngine::ApplyTopOperator(std::size_t valueBase) {
    const Token& op = *operators_.back();
    operators_.pop_back();
    const int arity = PriorityOf(op.kind).arity;
    // Counting from the base keeps an operator that lacks operands from taking those of an outer
    // expression.
    if (values_.size() - valueBase < static_cast<std::size_t>(arity)) throw ScriptException(InvalidValueMessage);
    switch (arity) {
    case 1: {
        Value* operand = values_.back();
        values_.back() = operand->UnaryOperation(*this, op);
        return;
    }
    case 2: {
        Value* right = values_.back();
        values_.pop_back();
        Value* left = values_.back();
        values_.back() = op.kind == SEP_COMMA ? right : left->BinaryOperation(*this, op, *right);
        return;
    }
    case 3: {
        if (op.kind != OP_CONDITIONAL) throw ScriptException(InvalidValueMessage);
        Value* otherwise = values_.back();
        values_.pop_back();
        Value* then = values_.back();
        values_.pop_back();
        Value* condition = values_.back();
        // Both results were evaluated before the choice, so a call in the branch not chosen has
        // run as well.
        values_.back() = condition->ToBool() ? then : otherwise;
        return;
    }
    // A colon takes no values and is just removed. In 1 ? 2 : 3 it is applied first and leaves
    // three values for the conditional operator waiting below it.
    default: return;
    }
}

Value* ScriptEngine::RecordReference(const Token& token) {
    const Script::ScriptRecord* record = nullptr;
    if (registry_ != nullptr) record = registry_->RecordAt(NumValue::Truncate(token.number));
    // Without a registry the reference holds a null record.
    return MakeFuncObjectValue(record);
}

Value* ScriptEngine::VariableValue(const Token& token) {
    Value* value = variables_.Find(token.text);
    if (value == nullptr) RaiseMissingVariable(token.text);
    return value;
}

// The result may be a pooled value, so it must be read before another statement resets the pools.
Value* ScriptEngine::EvaluateSetting(const TokenList& tokens, bool stopAtComma) {
    return Enter([&] {
        BeginStatement(tokens);
        return EvaluateHere(stopAtComma);
    });
}

Value* ScriptEngine::LookUpParameter(const std::wstring& name) {
    if (scope_ == nullptr) return nullptr;
    const Token& found = scope_->Find(name);
    // The script receives a new pooled value, so operators on it do not change the parameter in
    // the scope.
    if (found.kind == NUMBER) return MakeNumValue(found.number);
    if (found.kind == STRING) return MakeStrValue(found.text);
    RaiseBadName(name);
}

// Starts with the cursor on the member operator that follows the scope's name. For three names in
// a row, the first was found along the scope chain, the second is looked up among its direct
// children, and the third among that child's own entries.
Value* ScriptEngine::LookUpScopeMember(ParamScope* scope) {
    for (;;) {
        if (scope == nullptr) RaiseBadName(TokenAt(cursor_ - 1).text);
        ++cursor_;
        const Token& member = CurrentToken();
        if (member.kind != IDENTIFIER) RaiseBadName(member.text);
        if (NextToken().kind == OP_MEMBER) {
            scope = scope->FindChild(member.text);
            ++cursor_;
            continue;
        }
        const Token& found = scope->FindLocal(member.text);
        Value* value;
        if (found.kind == NUMBER)
            value = MakeNumValue(found.number);
        else if (found.kind == STRING)
            value = MakeStrValue(found.text);
        else
            RaiseBadName(member.text);
        ++cursor_;
        return value;
    }
}

Value* ScriptEngine::CallBuiltin() {
    const Token& nameToken = CurrentToken();
    // Passes the name and the opening bracket that the caller has seen, so the handler starts at
    // its first argument.
    cursor_ += 2;
    auto found = FindBuiltin(nameToken.text);
    if (found == Builtins().end()) RaiseUnknownBuiltin(nameToken.text);
    return CallHandler(nameToken.text, *found);
}

Value* ScriptEngine::CallHandler(const std::wstring& name, const BuiltinTable::value_type& entry) {
    if (callDepth_ >= MaxCallDepth) throw ScriptException(CapacityExceededMessage);
    Value* result;
    {
        // The level ends with this block, also on an exception. While it is counted, Enter knows
        // that it must keep the caller's state.
        CallLevel level(callDepth_);
        result = entry.second(*this);
    }
    // The handler must have read its arguments exactly, leaving the cursor on the closing bracket.
    if (TakeTokenKind() != SEP_CLOSE_PAREN)
        throw ScriptException(L"呼び出された命令" + name + L"が')'で閉じられていません。");
    return result != nullptr ? result : &EmptyValue;
}

void ScriptEngine::RaiseArgumentSyntax(std::wstring_view name) {
    throw ScriptException(L"呼び出された命令" + std::wstring(name) + L"の記述が不正です。");
}

std::vector<std::wstring> ScriptEngine::EvaluateStringList(const TokenList& tokens) {
    return Enter([&] {
        BeginStatement(tokens);
        std::vector<std::wstring> texts;
        std::wstring text = EvaluateHere(true)->ToString();
        // An empty text ends the list, so "a", "", "b" gives only "a".
        while (!text.empty()) {
            texts.push_back(std::move(text));
            if (TakeTokenKind() != SEP_COMMA) break;
            text = EvaluateHere(true)->ToString();
        }
        return texts;
    });
}

std::wstring ScriptEngine::PickWeightedFuncName(const TokenList& tokens) {
    return Enter([&] {
        BeginStatement(tokens);
        // The candidates wait on the value stack above what is there now.
        StackMark<std::vector<Value*>> mark(values_);
        double total = 0.0;
        do {
            Value* value = EvaluateHere(true);
            if (value->TypeId() == FuncObjectType) {
                // An evaluation puts values_ back to the size it found, so candidates pushed
                // between evaluations stay in place.
                values_.push_back(value);
                total += static_cast<FuncObjectValue*>(value)->Weight();
            }
        } while (TakeTokenKind() == SEP_COMMA);

        const double r = Marl::Numeric::RandomReal() * total;
        double sum = 0.0;
        for (std::size_t i = mark.Size(); i < values_.size(); ++i) {
            const auto* candidate = static_cast<FuncObjectValue*>(values_[i]);
            const double weight = candidate->Weight();
            // Each candidate owns a half-open range as wide as its weight. With weights 1 and 3
            // the ranges are [0, 1) and [1, 4), so r = 2.5 picks the second, and a weight of 0 is
            // not picked.
            if (sum <= r && r < sum + weight) return candidate->ToString();
            sum += weight;
        }
        // Reached, for example, without candidates or when the weights are all 0, since no range
        // then holds r.
        return std::wstring();
    });
}

std::wstring PickWeightedFuncName(ScriptEngine& engine, const TokenList& tokens) {
    return engine.PickWeightedFuncName(tokens);
}

// Copies one argument's tokens without evaluating them, putting the present values in place of
// variables, so later changes to those variables do not alter the copy. The cursor ends on the
// comma, closing bracket or end that follows.
TokenList ScriptEngine::CaptureArgumentTokens() {
    TokenList captured;
    int depth = 0;
    for (;;) {
        const Token& token = CurrentToken();
        if (token.kind == INVALID) break;
        // A comma inside inner parentheses belongs to the argument: from f(1, 2), 3 the whole call
        // is captured.
        if (token.kind == SEP_COMMA && depth == 0) break;
        if (token.kind == SEP_CLOSE_PAREN) {
            if (depth == 0) break;
            --depth;
        } else if (token.kind == SEP_OPEN_PAREN) {
            ++depth;
        }
        if (token.kind == VARIABLE) {
            const Value* value = VariableValue(token);
            switch (value->TypeId()) {
            case NumberType: captured.push_back(MakeNumberToken(value->ToNumber())); break;
            case StringType: captured.push_back(MakeStringToken(value->ToString())); break;
            case BoolType: captured.push_back(MakeBoolToken(value->ToBool())); break;
            // Only numbers, texts and truth values are turned into tokens here; another type
            // leaves an invalid token in its place.
            default: captured.push_back(InvalidToken); break;
            }
        } else {
            captured.push_back(token);
        }
        ++cursor_;
    }
    return captured;
}

// ---- Scopes ----

void ScriptEngine::PushScope(ParamScope& scope) {
    // The old parent is recorded before it may be overwritten below, so PopScope can put it back.
    pushes_.push_back({scope_, &scope, scope.Parent()});
    // A scope already on the chain keeps its parent: relinking it under the
    // current scope would close the chain into a loop.
    bool onChain = false;
    for (ParamScope* s = scope_; s != nullptr; s = s->Parent()) {
        if (s == &scope) {
            onChain = true;
            break;
        }
    }
    if (!onChain) scope.SetParent(scope_);
    scope_ = &scope;
}

void ScriptEngine::PopScope() {
    if (pushes_.empty()) {
        // With no push to undo, the current scope is left through its own parent link.
        if (scope_ != nullptr) scope_ = scope_->Parent();
        return;
    }
    ScopePush push = pushes_.back();
    pushes_.pop_back();
    // Pushes are undone in reverse order, so a scope pushed twice gets back the parent it had
    // before each push.
    push.pushed->SetParent(push.oldParent);
    scope_ = push.previous;
}

}  // namespace Vorn::Interpreter
