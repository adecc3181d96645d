#pragma once
#include "Framework/Gui/Window.h"

namespace Marl::Gui {

// A per-pixel-alpha tool window: no task-bar button, and its pixels come
// only from UpdateLayeredWindow.
class LayeredWindow : public Window {
public:
    LayeredWindow() = default;
    ~LayeredWindow() override = default;

    std::wstring ClassName() const override { return L"LayeredWindow"; }
    bool Create(void* parent, void* unused) override;
};

}  // namespace Marl::Gui
