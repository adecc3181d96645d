#pragma once

namespace Vorn::GameComponent {

// The root of the object tree: every character hangs below it.
class DesktopObject {
public:
    static DesktopObject& Instance();

    void SetRect(int x, int y, int width, int height);
    void UpdateInput();
    void UpdateLogic();
    void DrainZOrderQueue();
    void UpdateMotion();
    void UpdateEvents();
    void Render();
    // Deletes every child, first to last.
    void DeleteChildren();
};

}  // namespace Vorn::GameComponent
