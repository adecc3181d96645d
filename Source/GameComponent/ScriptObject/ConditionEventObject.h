#pragma once
#include "Framework/Counter/RootCounter.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/ConditionEventSettings.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class OrderOwner;

// Tests its Condition at Start and at the end of every interval (counted
// in frames) and puts a request on its character's list when it holds.
class ConditionEventObject : public ScriptObject {
public:
    static constexpr int Priority = 3;

    // Started at once when the record is not null; it may fire then.
    ConditionEventObject(OrderOwner& owner, const Script::ScriptRecord* record);
    int GetKind() const override { return ConditionEventKind; }
    void Update() override;
    void Start();
    // The events pass: one frame of the interval.
    void Check();
    void Fire();

    const Script::ScriptRecord* Record() const { return record_; }
    const ConditionEventSettings& Settings() const { return settings_; }
    const Marl::Counter::RootCounter& IntervalCounter() const { return interval_; }

private:
    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    ConditionEventSettings settings_;
    Marl::Counter::RootCounter interval_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
};

}  // namespace Vorn::GameComponent
