#pragma once
#include "Framework/Graphics/Geometry.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// What a balloon's transition queue does to the balloon that holds it.
class BalloonTransitionHost {
public:
    virtual ~BalloonTransitionHost() = default;
    // Opened flag set and view shown; Close clears and hides.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Invalidate() = 0;
    virtual double GetScale() const = 0;
    // The balloon order's PopupPosX and PopupPosY.
    virtual Marl::Graphics::Vector2 PopupPoint() const = 0;
    // Runs at the start of the owner character's next input pass.
    virtual void QueueOwnerCode(const Interpreter::TokenList& code) = 0;
};

}  // namespace Vorn::GameComponent
