#pragma once
#include <string>
#include <vector>

namespace Vorn::GameComponent {

class CharacterObject;

// All characters in creation order.
class CharacterRegistry {
public:
    static CharacterRegistry& Instance();

    // A character of the Data entry under the desktop object.
    void CreateCharacter(const std::wstring& name);
    // Runs every character's initial record, in registration order.
    void StartAll();
    // True when every character has ended (an empty registry counts).
    bool AllEnded() const;

    void Add(CharacterObject* character);
    // The first equal entry; later ones move down.
    void Remove(CharacterObject* character);
    bool Contains(const CharacterObject* character) const;
    // A copy, safe to walk while characters come and go.
    std::vector<CharacterObject*> Characters() const;
    // The same copy as the built-ins or the script objects see characters.
    template <class Interface>
    std::vector<Interface*> CharactersAs() const {
        std::vector<CharacterObject*> characters = Characters();
        return std::vector<Interface*>(characters.begin(), characters.end());
    }

private:
    std::vector<CharacterObject*> characters_;
};

}  // namespace Vorn::GameComponent
