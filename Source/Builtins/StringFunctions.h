#pragma once

namespace Vorn::Builtins {

// IndexOfStr, FindKansuji, KansujiToNum, SubStr, StrLength, ReplaceStr and
// SelectRandomStr. Positions and lengths count UTF-16 code units from 0.
void RegisterStringFunctions();

}  // namespace Vorn::Builtins
