#pragma once

namespace Marl::Counter {

// The frame counter every timed object steps.
class CounterInterface {
public:
    virtual ~CounterInterface() = default;
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    virtual void StepToEnd() = 0;
    virtual void StepToBegin() = 0;
    virtual bool AtBegin() const = 0;
    virtual bool AtEnd() const = 0;
};

}  // namespace Marl::Counter
