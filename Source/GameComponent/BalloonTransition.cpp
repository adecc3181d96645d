/*
 * Builds the transitions that BalloonTransitionQueue steps, each a pair of percentage counters
 * that begin at their start value.
 */
#include "Source/GameComponent/BalloonTransition.h"

#include <utility>

namespace Vorn::GameComponent {

// Step holds this lock while it calls its host, so a slow host call holds up the other balloons'
// queues too.
Marl::Threading::CriticalSection BalloonTransitionLock;

namespace {
Marl::Counter::RootCounter Percent(int from, int to, int step) {
    Marl::Counter::RootCounter counter;
    counter.value = from;
    counter.begin = from;
    counter.end = to;
    counter.step = step;
    return counter;
}
}  // namespace

BalloonTransition BalloonTransition::Opening(int sizeStep, int opacityStep) {
    BalloonTransition t;
    t.sizeCounter = Percent(0, 100, sizeStep);
    t.opacityCounter = Percent(0, 100, opacityStep);
    return t;
}

BalloonTransition BalloonTransition::Closing(int sizeStep, int opacityStep, Interpreter::TokenList code) {
    BalloonTransition t;
    t.sizeCounter = Percent(100, 0, sizeStep);
    t.opacityCounter = Percent(100, 0, opacityStep);
    t.code = std::move(code);
    return t;
}

// Opens() is false here, so the balloon is not shown; the first Step finishes the transition and
// the next one closes the balloon.
BalloonTransition BalloonTransition::Reset() {
    BalloonTransition t;
    t.sizeCounter = Percent(0, 0, 1);
    t.opacityCounter = Percent(0, 0, 1);
    return t;
}

}  // namespace Vorn::GameComponent
