#pragma once
#include "Framework/Counter/CounterInterface.h"

namespace Marl::Counter {

// A value stepping between two bounds and stopping at them. Its owners set
// and copy the fields directly. A positive step moves by the step on each
// call; 0 or a negative step moves by 1 every max(1, |step|) calls.
class RootCounter : public CounterInterface {
public:
    int Value() const override { return value; }
    void SetValue(int v) override { value = v; }
    void StepToEnd() override { Step(true); }
    void StepToBegin() override { Step(false); }
    bool AtBegin() const override { return value == begin; }
    bool AtEnd() const override { return value == end; }
    // Starts over at from, moving by one on each call toward to.
    void Restart(int from, int to) {
        value = begin = from;
        end = to;
        step = 1;
        tick = 0;
    }

    int value = 0;
    int begin = 0;
    int end = 0;
    int step = 0;
    // Calls counted by the slow rule; one counter for both directions.
    int tick = 0;

private:
    void Step(bool toEnd);
};

}  // namespace Marl::Counter
