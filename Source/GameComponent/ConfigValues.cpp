/*
 * Reads one Config slot of a record by evaluating it on the script engine and converting the
 * result to the type the caller asks for. The scalar readers share one evaluation step that puts
 * an empty value in place of a missing result, so their conversions have something to work on. The
 * list and function-name readers hand the slot to the engine directly.
 */
#include "Source/GameComponent/ConfigValues.h"

#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

using Interpreter::Value;

namespace {
// A null result becomes a reference to the shared EmptyValue, so callers convert what they get at
// once and must not write to it.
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

std::vector<std::wstring> ReadConfigTextList(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record,
                                             int slot) {
    return engine.EvaluateStringList(record.ConfigSlot(slot));
}

std::wstring PickConfigFuncName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot) {
    return engine.PickWeightedFuncName(record.ConfigSlot(slot));
}

}  // namespace Vorn::GameComponent
