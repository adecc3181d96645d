#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// IntervalType values, in IntervalTypeName order.
enum IntervalType : int {
    EveryFrame = 0,
    EverySecond = 1,
    EveryMinute = 2,
    EveryHour = 3,
    OnlyOnce = 4,
};

// Frames between two tests of the Condition; 0 tests it at Start only
// (ONLY_ONCE and any unknown type).
int IntervalFrames(int intervalType);

// The Config of a CONDITION_EVENT_REG record read at Start; Condition,
// FuncListEvent and OnEvent are evaluated when used.
struct ConditionEventSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    const Script::ScriptRecord* config = nullptr;
    std::wstring funcName;
    int intervalType = 0;
    std::wstring soundName;

    // The IntervalTypeName constants are defined before any key is read.
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    // An empty Condition counts as true, as for hit events.
    bool TestCondition() const;
    std::wstring PickEventName() const;
    Interpreter::TokenList CaptureOnEvent() const;
};

}  // namespace Vorn::GameComponent
