#pragma once

namespace Vorn::GameComponent {

class GameObject;

// One frame's passes over the tree under root, in the frame loop's order:
// input, logic, the z-order requests made so far, motion, events, drawing.
void RunFramePasses(GameObject& root);

}  // namespace Vorn::GameComponent
