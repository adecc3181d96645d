#pragma once

namespace Marl::IO {
class AssetStore;
}

namespace Vorn::Builtins {

// What the application built-ins need of the character that calls them,
// beside the owner rule's caller: the character object implements both, and
// the built-ins find this side from the caller.
class ApplicationCaller {
public:
    virtual ~ApplicationCaller() = default;
    // Shows the character's About box centred and in front.
    virtual void ShowAboutDialog() = 0;
    // The character's asset store.
    virtual Marl::IO::AssetStore& Assets() = 0;
};

}  // namespace Vorn::Builtins
