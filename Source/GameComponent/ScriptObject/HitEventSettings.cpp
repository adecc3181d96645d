#include "Source/GameComponent/ScriptObject/HitEventSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

int HitTypePriority(int hitType) {
    switch (hitType) {
    case HitCursor: return 5;
    case StrokeCursor: return 4;
    case LeftButtonDown:
    case RightButtonDown: return 6;
    case LeftButtonUp:
    case RightButtonUp: return 7;
    default: return 2;
    }
}

void HitEventSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    config = &record;
    funcName = ReadConfigText(e, record, 1);
    hitType = ReadConfigNamedInt(e, record, 2, HitTypeName());
    soundName = ReadConfigText(e, record, 3);
    enteredCursorName = ReadConfigText(e, record, 4);
    targetId = ReadConfigTextList(e, record, 5);
    targetHitArea = ReadConfigTextList(e, record, 6);
    popupMenuName = ReadConfigText(e, record, 10);
    dragDropState = ReadConfigNamedInt(e, record, 11, DragDropStateName());
    dockingState = ReadConfigNamedInt(e, record, 12, DockingStateName());
}

std::vector<std::wstring> HitEventSettings::ReadMyHitAreaNames() const {
    if (engine == nullptr || config == nullptr) return {};
    return ReadConfigTextList(*engine, *config, 7);
}

bool HitEventSettings::TestCondition() const {
    if (engine == nullptr || config == nullptr) return true;
    return TestConfigCondition(*engine, *config, 8);
}

std::wstring HitEventSettings::PickEventName() const {
    if (engine == nullptr || config == nullptr) return {};
    return PickConfigFuncName(*engine, *config, 9);
}

Interpreter::TokenList HitEventSettings::CaptureOnEvent() const {
    if (engine == nullptr || config == nullptr) return {};
    return CaptureConfigCode(*engine, *config, 13);
}

}  // namespace Vorn::GameComponent
