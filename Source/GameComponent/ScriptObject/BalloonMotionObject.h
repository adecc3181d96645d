#pragma once
#include "Source/GameComponent/ScriptObject/MotionObject.h"

namespace Vorn::GameComponent {

class LayerHost;

// A balloon's background animation: a motion that draws into the balloon's
// buffer and is entered in no map of named objects.
class BalloonMotionObject : public MotionObject {
public:
    explicit BalloonMotionObject(LayerHost& balloon) : MotionObject(balloon, nullptr) {}
    int GetKind() const override { return BalloonMotionKind; }
};

}  // namespace Vorn::GameComponent
