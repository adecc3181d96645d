#pragma once
#include <memory>
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Marl::Graphics {
class Image32;
}
namespace Marl::Media {
class WaveData;
}
namespace Vorn::Interpreter {
class ScriptEngine;
}

namespace Vorn::GameComponent {

class GameObject;

// What a balloon needs from the character that speaks through it. The
// character implements it; tests use a fake.
class BalloonOwner {
public:
    virtual ~BalloonOwner() = default;

    // The character's node: its position and whether it is shown.
    virtual GameObject& Node() = 0;
    // Its interpreter, whose scope chain the balloon's objects push on.
    virtual Interpreter::ScriptEngine& Engine() = 0;
    // Ready to draw, as the balloon's layers take it (LayerHost::FindImage).
    virtual std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) = 0;
    virtual Marl::Media::WaveData* FindSound(const std::wstring& name) = 0;
    virtual bool IsMuted() const = 0;
    virtual void Raise() = 0;
    // Runs at the start of the character's next input pass.
    virtual void QueueCommand(Interpreter::TokenList code) = 0;
};

}  // namespace Vorn::GameComponent
