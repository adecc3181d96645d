#pragma once
#include <string>

#include "Framework/Graphics/Geometry.h"

namespace Vorn::GameComponent {

class ViewObject;

// A menu to pop up for a view. WM_APP+4 carries only the id of an
// outstanding request, so a message posted from outside names nothing that
// was not asked for here.
struct MenuRequest {
    ViewObject* target = nullptr;
    std::wstring menuName;
    // In the receiving window's client pixels; may be negative.
    Marl::Graphics::Point point;
};

// Both threads make requests; the table is guarded. Ids are never 0.
unsigned AddMenuRequest(const MenuRequest& request);
// Removes and hands back the request; false for an id not in the table.
bool TakeMenuRequest(unsigned id, MenuRequest& request);
// Drops the requests of a view that is going away.
void ForgetMenuRequests(const ViewObject* target);

}  // namespace Vorn::GameComponent
