#include "Source/GameComponent/ScriptObject/ConditionEventSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

int IntervalFrames(int intervalType) {
    switch (intervalType) {
    case EveryFrame: return 1;
    case EverySecond: return 30;
    case EveryMinute: return 1800;
    case EveryHour: return 108000;
    default: return 0;
    }
}

void ConditionEventSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    config = &record;
    DefineConstants(e.CurrentScope(), IntervalTypeName());
    funcName = ReadConfigText(e, record, 1);
    intervalType = ReadConfigInt(e, record, 2);
    soundName = ReadConfigText(e, record, 3);
}

bool ConditionEventSettings::TestCondition() const {
    if (engine == nullptr || config == nullptr) return false;
    return TestConfigCondition(*engine, *config, 4);
}

std::wstring ConditionEventSettings::PickEventName() const {
    if (engine == nullptr || config == nullptr) return {};
    return PickConfigFuncName(*engine, *config, 5);
}

Interpreter::TokenList ConditionEventSettings::CaptureOnEvent() const {
    if (engine == nullptr || config == nullptr) return {};
    return CaptureConfigCode(*engine, *config, 6);
}

}  // namespace Vorn::GameComponent
