/*
 * Lets scripts keep named values in a store that belongs to the character calling them. Each
 * function first finds the caller, then reads its arguments if it takes any, and only then asks
 * the caller for its store. Values are held as tokens: SaveValue turns a value into a token, and
 * LoadValue turns it back. A missing caller, store or name is no error but gives false from
 * ExistsValue and 0 from the others.
 */
#include "Source/Builtins/ValueFunctions.h"

#include <string>

#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::BuiltinCaller;
using Interpreter::CallerOf;
using Interpreter::ScriptEngine;
using Interpreter::Token;
using Interpreter::TokenMap;
using Interpreter::Value;

namespace {

// Value type ids of the interpreter.
constexpr int NumberType = 1;
constexpr int TextType = 2;
constexpr int TruthType = 3;

// The caller's store; null when there is no caller or it keeps none.
TokenMap* StoreOf(BuiltinCaller* caller) { return caller != nullptr ? caller->SavedValues() : nullptr; }

Value* ExistsValue(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    // Without a caller the function leaves before the argument list is opened, so no argument is
    // evaluated.
    if (caller == nullptr) return engine.MakeBoolValue(false);
    BuiltinArguments args(engine, L"ExistsValue");
    if (args.None()) return engine.MakeBoolValue(false);
    const std::wstring name = args.Text();
    // The store is looked up after the name has been read, so the argument is consumed even when
    // the caller keeps no store.
    const TokenMap* store = StoreOf(caller);
    return engine.MakeBoolValue(store != nullptr && store->count(name) != 0);
}

Value* LoadValue(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"LoadValue");
    if (args.None()) return engine.MakeNumValue(0);
    const std::wstring name = args.Text();
    const TokenMap* store = StoreOf(caller);
    if (store == nullptr) return engine.MakeNumValue(0);
    const auto found = store->find(name);
    // A missing name gives the same 0 as a stored number 0; ExistsValue tells the two apart.
    if (found == store->end()) return engine.MakeNumValue(0);
    const Token& token = found->second;
    // The token kind decides the type of the result. A saved text "true" is a STRING and comes
    // back as text, while a saved truth value comes back as a truth value.
    switch (token.kind) {
    case Interpreter::NUMBER: return engine.MakeNumValue(token.number);
    case Interpreter::STRING: return engine.MakeStrValue(token.text);
    case Interpreter::KEYWORD_TRUE: return engine.MakeBoolValue(true);
    case Interpreter::KEYWORD_FALSE: return engine.MakeBoolValue(false);
    default: return engine.MakeNumValue(0);
    }
}

Value* SaveValue(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"SaveValue");
    if (args.None()) return engine.MakeNumValue(0);
    const std::wstring name = args.Text();
    const Value* value = args.Read();
    TokenMap* store = StoreOf(caller);
    if (store == nullptr) return engine.MakeNumValue(0);
    // Record references and untyped values have no stored form: an earlier
    // value of the name stays.
    switch (value->TypeId()) {
    // Indexing creates the entry or overwrites the old one, so a name can change its type from one
    // save to the next.
    case NumberType: (*store)[name] = Interpreter::MakeNumberToken(value->ToNumber()); break;
    case TextType: (*store)[name] = Interpreter::MakeStringToken(value->ToString()); break;
    case TruthType: (*store)[name] = Interpreter::MakeBoolToken(value->ToBool()); break;
    default: break;
    }
    // The answer is 0 whether or not something was stored.
    return engine.MakeNumValue(0);
}

Value* EraseValue(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"EraseValue");
    if (args.None()) return engine.MakeNumValue(0);
    const std::wstring name = args.Text();
    // Erasing a name that is not in the store does nothing.
    if (TokenMap* store = StoreOf(caller)) store->erase(name);
    return engine.MakeNumValue(0);
}

// Reads no arguments and empties the whole store of the calling character, not those of others.
Value* ClearValues(ScriptEngine& engine) {
    BuiltinCaller* caller = CallerOf(engine);
    if (caller == nullptr) return engine.MakeNumValue(0);
    if (TokenMap* store = StoreOf(caller)) store->clear();
    return engine.MakeNumValue(0);
}

}  // namespace

void RegisterValueFunctions() {
    Interpreter::RegisterBuiltin(L"ExistsValue", ExistsValue);
    Interpreter::RegisterBuiltin(L"LoadValue", LoadValue);
    Interpreter::RegisterBuiltin(L"SaveValue", SaveValue);
    Interpreter::RegisterBuiltin(L"EraseValue", EraseValue);
    Interpreter::RegisterBuiltin(L"ClearValues", ClearValues);
}

}  // namespace Vorn::Builtins
