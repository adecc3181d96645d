#pragma once
#include <string>

#include "Source/GameComponent/BalloonTransition.h"

namespace Vorn::GameComponent {

class GameObject;

// What a character's balloon manager asks of each of its balloons.
class ManagedBalloon {
public:
    virtual ~ManagedBalloon() = default;
    // Starts, queues or drops the order by its CallType.
    virtual void ShowOrder(const std::wstring& name) = 0;
    virtual void PushTransition(const BalloonTransition& transition) = 0;
    // Drops the queued transitions unrun and finishes the text layers.
    virtual void Terminate() = 0;
    virtual void SetOrderPosition(double x, double y) = 0;
    virtual int GetFrameNum() const = 0;
    virtual void SetFrameNum(int n) = 0;
    virtual void Raise() = 0;
    // Queues the balloon's move under the view its character docks to.
    virtual void FollowView(GameObject* view) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void SetScale(double scale) = 0;
    virtual void SetAlpha(double alpha) = 0;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
};

}  // namespace Vorn::GameComponent
