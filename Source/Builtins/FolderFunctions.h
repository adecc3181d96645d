#pragma once

namespace Vorn::Builtins {

// The program's, the user's and the character's folders, and the default
// browser and mailer.
void RegisterFolderFunctions();

}  // namespace Vorn::Builtins
