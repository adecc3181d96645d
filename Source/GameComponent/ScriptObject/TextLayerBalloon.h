#pragma once
#include "Source/GameComponent/BalloonTransition.h"
#include "Source/GameComponent/ScriptObject/BalloonTextOwner.h"

namespace Vorn::GameComponent {

// What a text layer needs from the balloon whose order holds it.
class TextLayerBalloon : public BalloonTextOwner {
public:
    // Pushes a copy at the back of the balloon's transition queue.
    virtual void PushTransition(const BalloonTransition& transition) = 0;
};

}  // namespace Vorn::GameComponent
