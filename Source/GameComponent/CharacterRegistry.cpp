/*
 * Keeps the list of live characters behind one lock. Loops work on the copy from Characters(), so
 * the lock is held only for copying and not while a character runs.
 */
#include "Source/GameComponent/CharacterRegistry.h"

#include <algorithm>

#include "Framework/Threading/CriticalSection.h"
#include "Source/GameComponent/CharacterObject.h"
#include "Source/GameComponent/DesktopObject.h"

namespace Vorn::GameComponent {

namespace {
// Launched-program threads look characters up while the program runs.
Marl::Threading::CriticalSection registryLock;
}  // namespace

CharacterRegistry& CharacterRegistry::Instance() {
    static CharacterRegistry registry;
    return registry;
}

// The pointer is not kept here because the constructor registers the character itself.
void CharacterRegistry::CreateCharacter(const std::wstring& name) { new CharacterObject(&DesktopObject::Instance(), name); }

void CharacterRegistry::StartAll() {
    // A character created during a Start is added to the real list, not to this copy, so this loop
    // doesn't start it.
    for (CharacterObject* character : Characters()) character->Start();
}

bool CharacterRegistry::AllEnded() const {
    for (CharacterObject* character : Characters()) {
        if (character->ExitState() != 3) return false;
    }
    return true;
}

void CharacterRegistry::Add(CharacterObject* character) {
    Marl::Threading::ScopedLock lock(registryLock);
    characters_.push_back(character);
}

void CharacterRegistry::Remove(CharacterObject* character) {
    Marl::Threading::ScopedLock lock(registryLock);
    auto found = std::find(characters_.begin(), characters_.end(), character);
    // An unknown character is ignored; erasing end() would be undefined behaviour.
    if (found != characters_.end()) characters_.erase(found);
}

bool CharacterRegistry::Contains(const CharacterObject* character) const {
    Marl::Threading::ScopedLock lock(registryLock);
    // Compares addresses only and doesn't dereference the pointer.
    return std::find(characters_.begin(), characters_.end(), character) != characters_.end();
}

std::vector<CharacterObject*> CharacterRegistry::Characters() const {
    Marl::Threading::ScopedLock lock(registryLock);
    return characters_;
}

}  // namespace Vorn::GameComponent
