#pragma once
#include <string>

namespace Vorn::GameComponent {

// All characters in creation order.
class CharacterRegistry {
public:
    static CharacterRegistry& Instance();

    void CreateCharacter(const std::wstring& name);
    // Runs every character's initial record, in registration order.
    void StartAll();
    // True when every character has ended (an empty registry counts).
    bool AllEnded() const;
};

}  // namespace Vorn::GameComponent
