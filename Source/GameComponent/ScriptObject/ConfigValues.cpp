#include "Source/GameComponent/ScriptObject/ConfigValues.h"

#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

using Interpreter::Value;

namespace {
Value& Evaluate(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    Value* value = engine.EvaluateSetting(record.ConfigSlot(slot), false);
    return value != nullptr ? *value : Interpreter::EmptyValue;
}
}  // namespace

std::wstring ReadConfigText(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return Evaluate(engine, record, slot).ToString();
}

int ReadConfigInt(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return Evaluate(engine, record, slot).ToInt();
}

double ReadConfigReal(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return Evaluate(engine, record, slot).ToNumber();
}

bool ReadConfigBool(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return Evaluate(engine, record, slot).ToBool();
}

int ReadConfigNamedInt(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot,
                       const std::vector<std::wstring>& names) {
    DefineConstants(engine.CurrentScope(), names);
    return ReadConfigInt(engine, record, slot);
}

std::vector<std::wstring> ReadConfigTextList(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record,
                                             int slot) {
    return engine.EvaluateStringList(record.ConfigSlot(slot));
}

std::wstring PickConfigFuncName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return engine.PickWeightedFuncName(record.ConfigSlot(slot));
}

bool TestConfigCondition(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    if (record.ConfigSlot(slot).empty()) return true;
    return ReadConfigBool(engine, record, slot);
}

Interpreter::TokenList CaptureConfigCode(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record,
                                         int slot) {
    const Interpreter::TokenList& code = record.ConfigSlot(slot);
    if (code.empty()) return {};
    engine.SetStatement(&code);
    engine.ResetValuePools();
    engine.SetCursor(0);
    return engine.CaptureArgumentTokens();
}

}  // namespace Vorn::GameComponent
