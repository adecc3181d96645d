#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Interpreter/BoolValue.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/FuncObjectValue.h"
#include "Source/Interpreter/IfLevelStack.h"
#include "Source/Interpreter/ListCode.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/StrValue.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/ValuePool.h"
#include "Source/Interpreter/VariableTable.h"

namespace Vorn::Script {
class RecordRegistry;
}
namespace Vorn::GameComponent {
class CharacterObject;
class TextLayerObject;
}  // namespace Vorn::GameComponent

namespace Vorn::Interpreter {

// The token-walking interpreter of one character. Statements are walked with
// a cursor; a list evaluated again runs from the code it keeps (ListCode),
// which reads, makes and raises what walking its tokens would. Every value a
// statement makes lives in the per-type pools until the next statement (or
// the next evaluation) resets them.
class ScriptEngine {
public:
    static constexpr std::size_t DefaultPoolCapacity = 1000;
    // Nested built-in calls (the only recursion of the evaluator) deeper than
    // this raise the capacity message instead of exhausting the stack.
    static constexpr int MaxCallDepth = 100;

    explicit ScriptEngine(std::size_t poolCapacity = DefaultPoolCapacity);
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // The current statement and the cursor into it.
    const TokenList* Statement() const { return statement_; }
    void SetStatement(const TokenList* statement) {
        statement_ = statement;
        codeFound_ = false;
    }
    std::size_t Cursor() const { return cursor_; }
    void SetCursor(std::size_t cursor) { cursor_ = cursor; }
    const Token& CurrentToken() const { return TokenAt(cursor_); }
    const Token& NextToken() const { return TokenAt(cursor_ + 1); }
    int CurrentTokenKind() const { return CurrentToken().kind; }
    int TakeTokenKind() { return TokenAt(cursor_++).kind; }

    // Pooled, read-only values of the current statement.
    [[gnu::always_inline]] NumValue* MakeNumValue(double value) { return numbers_.Make(value); }
    StrValue* MakeStrValue(const std::wstring& text) { return texts_.Make(text); }
    StrValue* MakeStrValue(std::wstring&& text) { return texts_.Make(std::move(text)); }
    [[gnu::always_inline]] BoolValue* MakeBoolValue(bool value) { return booleans_.Make(value); }
    FuncObjectValue* MakeFuncObjectValue(const Script::ScriptRecord* record) { return records_.Make(record); }
    void ResetValuePools();

    // Statements.
    void RunStatements(const std::vector<TokenList>& statements);
    void ExecuteStatement();
    void DeclareVariables(int type);
    bool ReturnFlag() const { return returnFlag_; }
    const std::vector<int>& IfLevels() const { return ifLevels_.Levels(); }

    // Expressions and calls.
    Value* Evaluate(bool stopAtComma);
    // A setting or queued code: the list becomes the current statement, the
    // pools are reset and the whole list is evaluated. The result is valid
    // until the next evaluation on this engine.
    Value* EvaluateSetting(const TokenList& tokens, bool stopAtComma = false);
    Value* LookUpParameter(const std::wstring& name);
    Value* LookUpScopeMember(ParamScope* scope);
    Value* CallBuiltin();
    // Takes the "," between two arguments of the built-in of that name.
    void ExpectArgumentSeparator(std::wstring_view name) {
        if (TakeTokenKind() != SEP_COMMA) RaiseArgumentSyntax(name);
    }
    // The same for a name as the handlers write it, measured only when the
    // message needs it.
    void ExpectArgumentSeparator(const wchar_t* name) {
        if (TakeTokenKind() != SEP_COMMA) RaiseArgumentSyntax(name);
    }
    std::vector<std::wstring> EvaluateStringList(const TokenList& tokens);
    std::wstring PickWeightedFuncName(const TokenList& tokens);
    TokenList CaptureArgumentTokens();
    int CallDepth() const { return callDepth_; }

    // Scopes. A pop undoes its push: the previous current scope and the
    // pushed scope's former parent come back.
    ParamScope* CurrentScope() const { return scope_; }
    void SetCurrentScope(ParamScope* scope) { scope_ = scope; }
    void PushScope(ParamScope& scope);
    void PopScope();

    VariableTable& Variables() { return variables_; }
    Script::RecordRegistry* Registry() const { return registry_; }
    void SetRegistry(Script::RecordRegistry* registry) { registry_ = registry; }
    GameComponent::TextLayerObject* TextLayer() const { return textLayer_; }
    void SetTextLayer(GameComponent::TextLayerObject* layer) { textLayer_ = layer; }
    GameComponent::CharacterObject* Owner() const { return owner_; }
    void SetOwner(GameComponent::CharacterObject* owner) { owner_ = owner; }

private:
    class EntryGuard;
    friend class ExpressionRunner;
    template <typename Work>
    auto Enter(Work work);
    void SetPoolBases(std::size_t numbers, std::size_t texts, std::size_t booleans, std::size_t records);

    struct ScopePush {
        ParamScope* previous;
        ParamScope* pushed;
        ParamScope* oldParent;
    };

    const Token& TokenAt(std::size_t index) const {
        return statement_ != nullptr && index < statement_->size() ? (*statement_)[index] : InvalidToken;
    }
    void BeginStatement(const TokenList& tokens) {
        SetStatement(&tokens);
        ResetValuePools();
        cursor_ = 0;
    }
    // The code the list keeps; a list made the current statement a second
    // time keeps code for its expressions from then on.
    ListCode* CodeOf(const TokenList& tokens) {
        ListCode* code = tokens.Code();
        return code != nullptr && code->Matches(tokens) ? code : NewCodeOf(tokens);
    }
    ListCode* NewCodeOf(const TokenList& tokens);
    // "呼び出された命令<name>の記述が不正です。"
    [[noreturn]] static void RaiseArgumentSyntax(std::wstring_view name);
    // The current statement's code, looked for on its first evaluation; null
    // once the statement has changed.
    ListCode* CurrentCode() {
        if (!codeFound_) {
            codeFound_ = true;
            code_ = statement_ != nullptr ? CodeOf(*statement_) : nullptr;
        }
        return code_ != nullptr && statement_->Code() == code_ ? code_ : nullptr;
    }
    // Evaluates token by token from the cursor, with these operators
    // (tokens of the statement) and values already waiting on the stacks.
    Value* EvaluateTokens(bool stopAtComma, const TokenList& tokens, const std::uint32_t* waiting,
                          std::size_t waitingCount, Value* const* values, std::size_t valueCount);
    void ApplyTopOperator(std::size_t valueBase);
    Value* RecordReference(const Token& token);
    Value* VariableValue(const Token& token);
    // The call of a built-in found in the table, with the cursor on its
    // first argument.
    Value* CallHandler(const std::wstring& name, const BuiltinTable::value_type& entry);
    void RunList(const std::vector<TokenList>& statements);
    [[gnu::noinline]] Value* EvaluateByTokens(bool stopAtComma);
    Value* EvaluateHere(bool stopAtComma);
    void ExecuteHere(int kind, const TokenList* toBegin);
    void BeginReading(const TokenList* toBegin);
    bool ReadCondition(bool elseif);
    void ExecuteIf(const TokenList* toBegin);
    void ExecuteElseIf(const TokenList* toBegin);

    const TokenList* statement_ = nullptr;
    ListCode* code_ = nullptr;
    bool codeFound_ = false;
    std::size_t cursor_ = 0;
    IfLevelStack ifLevels_;
    bool returnFlag_ = false;
    ParamScope* scope_ = nullptr;
    ValuePool<NumValue> numbers_;
    ValuePool<StrValue> texts_;
    ValuePool<BoolValue> booleans_;
    ValuePool<FuncObjectValue> records_;
    VariableTable variables_;
    Script::RecordRegistry* registry_ = nullptr;
    GameComponent::TextLayerObject* textLayer_ = nullptr;
    GameComponent::CharacterObject* owner_ = nullptr;

    // The evaluator's two stacks, shared by nested evaluations, each of which
    // works above where it found them.
    std::vector<const Token*> operators_;
    std::vector<Value*> values_;
    std::vector<ScopePush> pushes_;
    int callDepth_ = 0;
};

// The same weighted pick, for callers that hold the engine.
std::wstring PickWeightedFuncName(ScriptEngine& engine, const TokenList& tokens);

}  // namespace Vorn::Interpreter
