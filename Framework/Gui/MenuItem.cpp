/*
 * Deletes the attached submenu here, where MenuWidget is a complete type.
 */
#include "Framework/Gui/MenuItem.h"

#include "Framework/Gui/MenuWidget.h"

namespace Marl::Gui {

SubMenuItem::~SubMenuItem() { delete subMenu_; }

}  // namespace Marl::Gui
