#pragma once
#include <string>

namespace Vorn::GameComponent {

class ViewObject;

// A menu to pop up for a view, carried to the user-interface thread by
// WM_APP+4 and freed by the target's OnMenuRequest.
struct MenuRequest {
    ViewObject* target = nullptr;
    std::wstring menuName;
};

}  // namespace Vorn::GameComponent
