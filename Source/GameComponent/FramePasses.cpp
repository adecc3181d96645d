/*
 * Finishes each pass over the whole tree before starting the next, so z-order changes queued by
 * input and logic are applied before motion, events and drawing.
 */
#include "Source/GameComponent/FramePasses.h"

#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/ZOrderQueue.h"

namespace Vorn::GameComponent {

void RunFramePasses(GameObject& root) {
    root.UpdateInput();
    root.UpdateLogic();
    DrainZOrderQueue();
    root.UpdateMotion();
    root.UpdateEvents();
    root.Render();
}

}  // namespace Vorn::GameComponent
