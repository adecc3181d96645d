/*
 * Guards one shared time snapshot with a lock.
 */
#include "Framework/System/TimeService.h"

namespace Marl::System {

TimeService::TimeService() { time_.Update(); }

// Initialising a local static is thread-safe, so the constructor can fill time_ without taking the
// lock.
TimeService& TimeService::Instance() {
    static TimeService service;
    return service;
}

void TimeService::Update() {
    Marl::Threading::ScopedLock hold(lock_);
    time_.Update();
}

void TimeService::Update(const LocalTime& clock) {
    Marl::Threading::ScopedLock hold(lock_);
    time_.Update(clock);
}

LocalTime TimeService::Read() const {
    Marl::Threading::ScopedLock hold(lock_);
    return time_;
}

}  // namespace Marl::System
