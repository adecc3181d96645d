#pragma once
#include <map>
#include <string>

#include "Source/Interpreter/NameOrder.h"

namespace Vorn::Interpreter {

class ScriptEngine;
class Value;

// A built-in handler: called by the engine with itself, with the cursor on
// its first argument; reads its own arguments and leaves the cursor on the
// ")" that closes the call. Returns a pooled value or the EmptyValue.
using BuiltinFunction = Value* (*)(ScriptEngine& engine);

// The process-wide name table (exact, case-sensitive names).
using BuiltinTable = std::map<std::wstring, BuiltinFunction, NameOrder>;

// Read-only: names are added only by RegisterBuiltin and never removed, so
// an entry stays where it is for the life of the process.
const BuiltinTable& Builtins();
// Adds or replaces a name; the table is filled before any script runs.
void RegisterBuiltin(const std::wstring& name, BuiltinFunction handler);
// The table entry, or Builtins().end() when the name is absent.
BuiltinTable::const_iterator FindBuiltin(const std::wstring& name);

}  // namespace Vorn::Interpreter
