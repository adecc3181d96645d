#pragma once
#include <string>

#include "Framework/Graphics/Image32.h"
#include "Framework/IO/AssetStore.h"

namespace Vorn::GameComponent {

// The image of that name from the store, premultiplied in place the first
// time it is asked for (a straight-alpha format is converted, formats 6 and
// 7 are left as they are); null when the store has no such image. Every
// picture the engine draws comes through here.
Marl::Graphics::Image32* PreparedImage(Marl::IO::AssetStore& assets, const std::wstring& name);

}  // namespace Vorn::GameComponent
