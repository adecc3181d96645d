#pragma once

namespace Vorn::GameComponent {

// Whether the primary mouse button is down now, asked by a drag that may
// have been let go outside every window of the program. The program uses
// the system's state; tests install their own, since a test run shares one
// display.
class ButtonState {
public:
    virtual ~ButtonState() = default;
    virtual bool IsPrimaryButtonDown() = 0;
};

ButtonState& CurrentButtonState();
// Installs a replacement (tests only); null restores the system's state.
void SetButtonState(ButtonState* state);

}  // namespace Vorn::GameComponent
