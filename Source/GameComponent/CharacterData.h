#pragma once
#include <cstdint>
#include <string>

#include "Framework/IO/AssetStore.h"
#include "Source/GameComponent/SavedParameters.h"
#include "Source/Interpreter/TokenMap.h"
#include "Source/Script/RecordRegistry.h"

namespace Vorn::GameComponent {

// Everything a character takes from its entry in the "Data" folder, and
// the values it keeps between runs. Building it loads the definition
// files, checks that every resource they name can be found and reads the
// saved values; only SaveParams writes them back (a refused start or a
// half-built character must not).
class CharacterData {
public:
    // The entry of that name in the "Data" folder beside the program.
    explicit CharacterData(std::wstring name);
    CharacterData(std::wstring name, const std::wstring& dataFolder);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    const std::wstring& Name() const { return name_; }
    Marl::IO::AssetStore& Assets() { return assets_; }
    Script::RecordRegistry& Registry() { return registry_; }
    const Script::RecordRegistry& Registry() const { return registry_; }
    // The saved values, changed only by the saved-value functions.
    Interpreter::TokenMap& ValueStore() { return params_.Values(); }

    // The definitions, then the image, sound and cursor checks; a missing
    // resource throws Vorn::Interpreter::ScriptException.
    void Load();
    void LoadDefinitions();
    void CheckImages();
    void CheckSounds();
    void CheckCursors();
    void LoadParams() { params_.Load(); }
    bool SaveParams() { return params_.Save(); }

    static std::uint32_t ParamScrambleSeed() { return SavedParameters::ScrambleSeed(); }
    // The per-user folder of a character's own files.
    static std::wstring UserStoreDirectory(const std::wstring& name);

private:
    std::wstring name_;
    Marl::IO::AssetStore assets_;
    Script::RecordRegistry registry_;
    SavedParameters params_;
};

}  // namespace Vorn::GameComponent
