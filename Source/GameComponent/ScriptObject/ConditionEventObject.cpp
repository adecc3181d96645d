/*
 * Watches a condition for its owner and pushes an event request when it holds. Start tests once
 * and sets the interval; after that Check counts frames and tests again at each end, while Update
 * only runs CodeLoop.
 */
#include "Source/GameComponent/ScriptObject/ConditionEventObject.h"

#include "Source/GameComponent/EventRequest.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"

namespace Vorn::GameComponent {

ConditionEventObject::ConditionEventObject(OrderOwner& owner, const Script::ScriptRecord* record)
    : owner_(owner), record_(record), codeLoop_(&owner.Engine()), scope_(L"condition") {
    interval_.Restart(0, 2147483647);
    if (record_ != nullptr) Start();
}

void ConditionEventObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    ScopePush push(engine, scope_);
    settings_.Read(engine, *record_);
    PublishName(scope_, &owner_.Objects(), settings_.funcName);
    interval_.Restart(0, IntervalFrames(settings_.intervalType));
    // Tested before CodeInit, so the first request can be pushed before that code has run.
    if (settings_.TestCondition()) Fire();
    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

void ConditionEventObject::Update() {
    if (record_ == nullptr) return;
    ScopePush push(owner_.Engine(), scope_);
    codeLoop_.RunCodeLoop();
}

void ConditionEventObject::Check() {
    if (record_ == nullptr) return;
    ScopePush push(owner_.Engine(), scope_);
    interval_.StepToEnd();
    // A counter at 0 is not taken as an end, even if the interval's end is 0 too.
    if (interval_.value == 0 || !interval_.AtEnd()) return;
    // The count restarts whether or not the condition holds.
    interval_.value = 0;
    if (settings_.TestCondition()) Fire();
}

// Pushes no scope itself and relies on Start or Check having pushed "condition".
void ConditionEventObject::Fire() {
    EventRequest request(settings_.PickEventName(), Priority, 0);
    request.soundName = settings_.soundName;
    request.SetCode(settings_.CaptureOnEvent());
    owner_.PushEventRequest(request);
}

}  // namespace Vorn::GameComponent
