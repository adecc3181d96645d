/*
 * Animates a balloon's opening and closing by advancing the front transition once per Step. A
 * transition goes from New through Running to Finished and is removed by the Step after the one
 * that finished it, so its last size is still returned for a frame.
 */
#include "Source/GameComponent/BalloonTransitionQueue.h"

namespace Vorn::GameComponent {

void BalloonTransitionQueue::Push(const BalloonTransition& transition) {
    Marl::Threading::ScopedLock lock(BalloonTransitionLock);
    queue_.push_back(transition);
}

void BalloonTransitionQueue::Clear() {
    Marl::Threading::ScopedLock lock(BalloonTransitionLock);
    queue_.clear();
}

LayoutRect BalloonTransitionQueue::Step(BalloonTransitionHost& host, const LayoutRect& in) {
    Marl::Threading::ScopedLock lock(BalloonTransitionLock);
    while (!queue_.empty() && queue_.front().state == BalloonTransition::Finished) {
        BalloonTransition& done = queue_.front();
        if (!done.code.empty()) host.QueueOwnerCode(done.code);
        // Closing and Reset end at 0 and hide the balloon; Opening ends at 100 and leaves it open.
        if (done.sizeCounter.value < 1 || done.opacityCounter.value < 1) host.Close();
        queue_.pop_front();
    }
    if (queue_.empty()) return in;

    BalloonTransition& front = queue_.front();
    if (front.state == BalloonTransition::New) {
        if (front.Opens()) host.Open();
        front.state = BalloonTransition::Running;
    }
    int opacityBefore = front.opacityCounter.value;
    front.sizeCounter.StepToEnd();
    front.opacityCounter.StepToEnd();
    if (front.sizeCounter.AtEnd() && front.opacityCounter.AtEnd()) front.state = BalloonTransition::Finished;
    // A new size shows in the returned rectangle, but a new opacity does not, so the view has to
    // be told.
    if (front.opacityCounter.value != opacityBefore) host.Invalidate();

    double a = front.sizeCounter.value / 100.0;
    double s = host.GetScale();
    Marl::Graphics::Vector2 popup = host.PopupPoint();
    // The shift keeps the popup point still: with popup 40, scale 2 and size 25 the balloon moves
    // by 60, and its popup point, now 20 inside, stays at 80.
    return {in.x + popup.x * s * (1 - a), in.y + popup.y * s * (1 - a), in.width * a, in.height * a};
}

double BalloonTransitionQueue::EffectiveScale(double scale) const {
    if (queue_.empty()) return scale;
    return scale * queue_.front().sizeCounter.value / 100.0;
}

double BalloonTransitionQueue::OpacityFactor() const {
    if (queue_.empty()) return 1.0;
    return queue_.front().opacityCounter.value / 100.0;
}

}  // namespace Vorn::GameComponent
