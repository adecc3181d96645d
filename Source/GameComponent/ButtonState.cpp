/*
 * Keeps the one program-wide source of the mouse button state.
 */
#include "Source/GameComponent/ButtonState.h"

#include "Framework/System/Desktop.h"

namespace Vorn::GameComponent {

namespace {

class SystemButtonState : public ButtonState {
public:
    bool IsPrimaryButtonDown() override { return Marl::System::IsPrimaryButtonDown(); }
};

SystemButtonState systemState;
// Stays non-null because SetButtonState replaces null with systemState, so CurrentButtonState may
// dereference it unchecked.
ButtonState* current = &systemState;

}  // namespace

ButtonState& CurrentButtonState() { return *current; }

void SetButtonState(ButtonState* state) { current = state != nullptr ? state : &systemState; }

}  // namespace Vorn::GameComponent
