#pragma once
#include "Source/GameComponent/GameObject.h"

namespace Vorn::GameComponent {

// A node that only has bounds: the root's base.
class BoundsObject : public GameObject {
public:
    explicit BoundsObject(GameObject* parent = nullptr) : GameObject(parent) {}
};

}  // namespace Vorn::GameComponent
