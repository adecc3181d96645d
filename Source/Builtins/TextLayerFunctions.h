#pragma once

namespace Vorn::Builtins {

// The text-layer built-ins, called from the Text lines of the text layer
// being typed: they open and close its balloon, pause the typing, change
// the style of the text added next, clear the text and add link texts.
// Outside a Text line they read nothing and do nothing.
void RegisterTextLayerFunctions();

}  // namespace Vorn::Builtins
