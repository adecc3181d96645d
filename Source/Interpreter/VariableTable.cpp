#include "Source/Interpreter/VariableTable.h"

#include <atomic>

#include "Source/Interpreter/BoolValue.h"
#include "Source/Interpreter/FuncObjectValue.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/StrValue.h"

namespace Vorn::Interpreter {

namespace {
std::unique_ptr<Value> MakeVariable(int type) {
    switch (type) {
    case NumberType: return std::make_unique<NumValue>(0.0, false);
    // The false makes the variable writable, unlike a pooled text.
    case StringType: return std::make_unique<StrValue>(std::wstring(), false);
    case BoolType: return std::make_unique<BoolValue>(false, false);
    case FuncObjectType: return std::make_unique<FuncObjectValue>(nullptr, false);
    // NoValueType and unknown ids give null, which Declare passes on without adding an entry.
    default: return nullptr;
    }
}
}  // namespace

unsigned VariableTable::NewGeneration() {
    // 0 is never handed out: it stands for "nothing found yet".
    static std::atomic<unsigned> last{0};
    return ++last;
}

Value* VariableTable::Declare(const std::wstring& name, int type) {
    // A second declaration of a name is refused, even with the same type, and the first variable
    // keeps its value.
    if (values_.count(name) != 0) return nullptr;
    std::unique_ptr<Value> value = MakeVariable(type);
    if (!value) return nullptr;
    // Taken before the move, which leaves value empty.
    Value* made = value.get();
    values_.emplace(name, std::move(value));
    return made;
}

Value* VariableTable::Find(const std::wstring& name) const {
    auto found = values_.find(name);
    return found != values_.end() ? found->second.get() : nullptr;
}

}  // namespace Vorn::Interpreter
