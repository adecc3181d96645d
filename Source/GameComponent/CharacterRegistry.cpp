#include "Source/GameComponent/CharacterRegistry.h"

namespace Vorn::GameComponent {

CharacterRegistry& CharacterRegistry::Instance() {
    static CharacterRegistry registry;
    return registry;
}

// Characters come with the character engine; until then the registry stays empty.
void CharacterRegistry::CreateCharacter(const std::wstring&) {}
void CharacterRegistry::StartAll() {}
bool CharacterRegistry::AllEnded() const { return true; }

}  // namespace Vorn::GameComponent
