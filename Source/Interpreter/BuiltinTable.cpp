#include "Source/Interpreter/BuiltinTable.h"

namespace Vorn::Interpreter {

BuiltinTable& Builtins() {
    // Built on first use, so that start-up initialisers of other files can
    // register into it whatever their order.
    static BuiltinTable table;
    return table;
}

void RegisterBuiltin(const std::wstring& name, BuiltinFunction handler) { Builtins()[name] = handler; }

BuiltinTable::const_iterator FindBuiltin(const std::wstring& name) { return Builtins().find(name); }

}  // namespace Vorn::Interpreter
