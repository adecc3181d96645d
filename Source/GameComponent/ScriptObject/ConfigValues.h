#pragma once
#include <string>
#include <vector>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

// Reading one Config key of a record: its token list is evaluated as one
// expression in the engine's current scope and converted at once, since
// the pooled result lives only until the next evaluation.
namespace Vorn::GameComponent {

std::wstring ReadConfigText(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
int ReadConfigInt(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
double ReadConfigReal(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
bool ReadConfigBool(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
// An integer key that may be written as one of the table's names: they are
// defined in the current scope just before the key is read, and stay there.
int ReadConfigNamedInt(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot,
                       const std::vector<std::wstring>& names);
// Comma-separated expressions, up to the first empty text.
std::vector<std::wstring> ReadConfigTextList(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record,
                                             int slot);
// One record name picked at random by weight; "" when none.
std::wstring PickConfigFuncName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
// A condition key; an empty one is true.
bool TestConfigCondition(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
// A code key with its variables replaced by their values now; empty when
// the key is.
Interpreter::TokenList CaptureConfigCode(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record,
                                         int slot);

}  // namespace Vorn::GameComponent
