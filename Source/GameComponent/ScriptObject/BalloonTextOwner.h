#pragma once
#include "Framework/Graphics/Geometry.h"

namespace Marl::Graphics {
class PaintDevice;
}
namespace Vorn::Interpreter {
class ScriptEngine;
}

namespace Vorn::GameComponent {

// What a balloon's text tree needs from the view that shows it.
class BalloonTextOwner {
public:
    virtual ~BalloonTextOwner() = default;
    // The buffer the text is drawn into; null when there is none yet.
    virtual Marl::Graphics::PaintDevice* GetTextBuffer() = 0;
    virtual void MarkContentStale() = 0;
    // The pointer is over a link.
    virtual void ShowLinkCursor() = 0;
    // The desktop cursor in the view's unscaled content coordinates.
    virtual Marl::Graphics::Vector2 CursorInContent() const = 0;
    // The interpreter that runs link code; null when links run nothing.
    virtual Interpreter::ScriptEngine* LinkEngine() = 0;
};

}  // namespace Vorn::GameComponent
