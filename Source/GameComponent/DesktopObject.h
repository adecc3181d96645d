#pragma once
#include "Source/GameComponent/BoundsObject.h"

namespace Vorn::GameComponent {

// The root of the object tree, covering the desktop rectangle: every
// character hangs below it. One per process, made on first use and
// destroyed with the process, deleting whatever children remain.
class DesktopObject : public BoundsObject {
public:
    static DesktopObject& Instance();

    std::wstring GetClassName() const override { return L"DesktopObject"; }

private:
    DesktopObject();
};

}  // namespace Vorn::GameComponent
