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

namespace Vorn::GameComponent {

// HitType values, in HitTypeName order.
enum HitType : int {
    HitChara = 0,
    HitCursor = 1,
    StrokeCursor = 2,
    LeftButtonDown = 3,
    RightButtonDown = 4,
    LeftButtonUp = 5,
    RightButtonUp = 6,
    BoxLeft = 7,
    BoxTop = 8,
    BoxRight = 9,
    BoxBottom = 10,
};

// The request priority of a hit event of that type.
int HitTypePriority(int hitType);

// The Config of a HIT_EVENT_REG record read at Start; Condition,
// FuncListEvent and OnEvent are evaluated when used.
struct HitEventSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    const Script::ScriptRecord* config = nullptr;
    std::wstring funcName;
    int hitType = 0;
    std::wstring soundName;
    std::wstring enteredCursorName;
    std::vector<std::wstring> targetId;
    std::vector<std::wstring> targetHitArea;
    std::wstring popupMenuName;
    int dragDropState = 0;
    int dockingState = 0;

    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    std::vector<std::wstring> ReadMyHitAreaNames() const;
    // An empty Condition counts as true; evaluated in the current scope.
    bool TestCondition() const;
    std::wstring PickEventName() const;
    // OnEvent with its variables replaced by their values now; empty when
    // OnEvent is.
    Interpreter::TokenList CaptureOnEvent() const;
};

}  // namespace Vorn::GameComponent
