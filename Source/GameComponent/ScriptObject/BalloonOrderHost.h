#pragma once
#include "Framework/Gui/Cursor.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"
#include "Source/GameComponent/ScriptObject/TextLayerBalloon.h"

namespace Vorn::Interpreter {
class ParamScope;
}

namespace Vorn::GameComponent {

// What a balloon order needs from the balloon that runs it: its layers'
// host, its text layers' balloon, its scope "bal" and its scales.
class BalloonOrderHost : public LayerHost, public TextLayerBalloon {
public:
    // One operation for the layers and the text layers alike.
    void MarkContentStale() override = 0;
    // The scope "bal" with X, Y, Width and Height.
    virtual Interpreter::ParamScope& BalloonScope() = 0;
    virtual double GetScale() const = 0;
    // The scale times the size fraction of a running transition.
    virtual double EffectiveScale() const = 0;
    // The cursor the balloon's window shows from now on.
    virtual void SetViewCursor(Marl::Gui::CursorHandle cursor) = 0;
};

}  // namespace Vorn::GameComponent
