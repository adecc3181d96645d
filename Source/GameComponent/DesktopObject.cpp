#include "Source/GameComponent/DesktopObject.h"

namespace Vorn::GameComponent {

// Until characters exist the tree is empty and its passes do nothing.
DesktopObject& DesktopObject::Instance() {
    static DesktopObject desktop;
    return desktop;
}

void DesktopObject::SetRect(int, int, int, int) {}
void DesktopObject::UpdateInput() {}
void DesktopObject::UpdateLogic() {}
void DesktopObject::DrainZOrderQueue() {}
void DesktopObject::UpdateMotion() {}
void DesktopObject::UpdateEvents() {}
void DesktopObject::Render() {}
void DesktopObject::DeleteChildren() {}

}  // namespace Vorn::GameComponent
