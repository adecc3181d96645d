#include "Source/Interpreter/BuiltinTable.h"

namespace Vorn::Interpreter {

namespace {
// Built on first use, so that start-up initialisers of other files can
// register into it whatever their order.
BuiltinTable& Table() {
    static BuiltinTable table;
    return table;
}
}  // namespace

const BuiltinTable& Builtins() { return Table(); }

void RegisterBuiltin(const std::wstring& name, BuiltinFunction handler) { Table()[name] = handler; }

BuiltinTable::const_iterator FindBuiltin(const std::wstring& name) { return Builtins().find(name); }

}  // namespace Vorn::Interpreter
