#pragma once
#include "Framework/Counter/RootCounter.h"
#include "Framework/Threading/CriticalSection.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// Guards the transition queue of every balloon.
extern Marl::Threading::CriticalSection BalloonTransitionLock;

// One step of a balloon's opening or closing: a size percentage that scales
// the balloon towards its popup point and an opacity percentage.
struct BalloonTransition {
    static constexpr int New = 0;
    static constexpr int Running = 2;
    static constexpr int Finished = 3;

    int state = New;
    Marl::Counter::RootCounter sizeCounter;
    Marl::Counter::RootCounter opacityCounter;
    // Queued on the owner character once the transition has finished.
    Interpreter::TokenList code;

    static BalloonTransition Opening(int sizeStep, int opacityStep);
    static BalloonTransition Closing(int sizeStep, int opacityStep, Interpreter::TokenList code = {});
    // Made when an order starts: finishes at once with size 0.
    static BalloonTransition Reset();

    bool Opens() const { return sizeCounter.end > 0 && opacityCounter.end > 0; }
};

}  // namespace Vorn::GameComponent
