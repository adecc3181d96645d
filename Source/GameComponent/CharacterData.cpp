/*
 * Loads a character in a fixed order: definitions first, because the names to check come from the
 * registry they fill, then images, sounds and cursors, and the saved values last. The checks fetch
 * each resource through the asset store, so a bad name shows up at loading and not in the middle
 * of a run.
 */
#include "Source/GameComponent/CharacterData.h"

#include "Framework/Graphics/ImageExtension.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/TextCache.h"
#include "Source/Common/ApplicationInfo.h"
#include "Source/Common/UserData.h"
#include "Source/GameComponent/DefinitionFiles.h"
#include "Source/GameComponent/PreparedImage.h"
#include "Source/GameComponent/ResourceNames.h"

namespace Vorn::GameComponent {

CharacterData::CharacterData(std::wstring name)
    : CharacterData(std::move(name), Marl::System::ApplicationDirectory() + L"\\Data") {}

// assets_ and params_ read name_, not the parameter, which has been moved from; name_ must
// therefore stay declared before them. If Load throws, the saved values are not read.
CharacterData::CharacterData(std::wstring name, const std::wstring& dataFolder)
    : name_(std::move(name)),
      assets_(dataFolder + L"\\" + name_, Common::MakeAppInfo().packagePassword),
      params_(name_) {
    Load();
    LoadParams();
}

void CharacterData::Load() {
    LoadDefinitions();
    CheckImages();
    CheckSounds();
    CheckCursors();
}

void CharacterData::LoadDefinitions() {
    LoadDefinitionFiles(registry_, assets_.ListFiles(L""), [this](const std::wstring& name) {
        // The lines are copied out of the cache, and a file that yields null counts as empty.
        Marl::Text::LineList* lines = assets_.GetTextLines(name);
        return lines != nullptr ? std::vector<std::wstring>(*lines) : std::vector<std::wstring>();
    });
    // The lines are parsed; only the records are kept.
    assets_.TextCache().Clear();
}

void CharacterData::CheckImages() {
    std::vector<std::wstring> pictures = {Marl::Graphics::ImageExtension(0), Marl::Graphics::ImageExtension(1)};
    // Converted once here, before any order draws them.
    CheckResourceNames(ImageNamesToCheck(registry_), pictures,
                       [this](const std::wstring& name) { return PreparedImage(assets_, name) != nullptr; });
}

void CharacterData::CheckSounds() {
    CheckResourceNames(SoundNamesToCheck(registry_), {L".wav"},
                       [this](const std::wstring& name) { return assets_.GetSound(name) != nullptr; });
}

// Passes no extensions, unlike the image and sound checks.
void CharacterData::CheckCursors() {
    CheckResourceNames(CursorNamesToCheck(registry_), {},
                       [this](const std::wstring& name) { return assets_.GetCursor(name) != nullptr; });
}

std::wstring CharacterData::UserStoreDirectory(const std::wstring& name) {
    return Common::UserDataDirectory() + L"\\Data\\" + name;
}

}  // namespace Vorn::GameComponent
