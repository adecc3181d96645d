#pragma once
#include <cstdint>
#include <string>

#include "Framework/IO/ByteBuffer.h"
#include "Source/Interpreter/TokenMap.h"

namespace Vorn::GameComponent {

// A character's named values kept between runs, and their scrambled
// ".param" file in the store folder's "Params".
class SavedParameters {
public:
    explicit SavedParameters(std::wstring characterName);
    virtual ~SavedParameters() = default;
    SavedParameters(const SavedParameters&) = delete;
    SavedParameters& operator=(const SavedParameters&) = delete;

    // The seed follows from the data-package password alone.
    static std::uint32_t ScrambleSeed();
    static std::wstring FolderPath();
    // A program ended during a save leaves its temporary file in the folder;
    // those of no save still under way go.
    static void ClearStaleTemporaryFiles();
    std::wstring FilePath() const;

    Interpreter::TokenMap& Values() { return values_; }
    const Interpreter::TokenMap& Values() const { return values_; }

    // Adds the file's values; a missing or unreadable file adds none.
    void Load();
    // Writes the values. An empty store writes nothing, unless it was
    // emptied after values were loaded: then "{}" replaces the old file so
    // that the removed values stay removed. False when nothing was written.
    bool Save();

protected:
    // Fills the temporary file that replaces the old one (a seam for tests).
    virtual bool WriteBytes(const std::wstring& temporaryPath, const Marl::IO::ByteBuffer& bytes);

private:
    std::wstring name_;
    Interpreter::TokenMap values_;
    bool loadedValues_ = false;
};

}  // namespace Vorn::GameComponent
