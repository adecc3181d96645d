#pragma once
#include <deque>

#include "Source/GameComponent/BalloonTransition.h"
#include "Source/GameComponent/BalloonTransitionHost.h"
#include "Source/GameComponent/ScriptObject/LayoutRect.h"

namespace Vorn::GameComponent {

// A balloon's first-in, first-out transitions, stepped once a frame.
class BalloonTransitionQueue {
public:
    // A copy at the back, under the transition lock.
    void Push(const BalloonTransition& transition);
    // Drops every transition without running its code.
    void Clear();
    bool IsEmpty() const { return queue_.empty(); }
    int Size() const { return static_cast<int>(queue_.size()); }
    const BalloonTransition& Front() const { return queue_.front(); }

    // One frame: finishes, opens and advances the front transition and
    // answers the balloon's rectangle {x, y, width, height} for this frame.
    LayoutRect Step(BalloonTransitionHost& host, const LayoutRect& in);
    // The balloon's scale times the front transition's size fraction.
    double EffectiveScale(double scale) const;
    // The front transition's opacity fraction; 1 with nothing queued.
    double OpacityFactor() const;

private:
    std::deque<BalloonTransition> queue_;
};

}  // namespace Vorn::GameComponent
