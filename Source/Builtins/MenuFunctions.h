#pragma once

namespace Vorn::Builtins {

// The menu built-ins: scripts build their character's popup menus (named
// menus, text, check and radio items, submenus, separators, item states)
// through its menu manager. AddMenuObjectNames adds a check item per
// registered character that shows or hides it.
void RegisterMenuFunctions();

}  // namespace Vorn::Builtins
