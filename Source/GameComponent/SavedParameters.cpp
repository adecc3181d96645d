#include "Source/GameComponent/SavedParameters.h"

#include <cstring>

#include "Framework/IO/Crc32.h"
#include "Framework/IO/Directories.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/IO/FileReplace.h"
#include "Framework/Numeric/ScrambleBytes.h"
#include "Source/Common/ApplicationInfo.h"
#include "Source/GameComponent/ParamText.h"
#include "Source/GameComponent/StoreLocation.h"

namespace Vorn::GameComponent {

SavedParameters::SavedParameters(std::wstring characterName) : name_(std::move(characterName)) {}

std::uint32_t SavedParameters::ScrambleSeed() {
    std::wstring password = Common::MakeAppInfo().packagePassword;
    return Marl::IO::Crc32(password.data(), static_cast<int>(password.size() * sizeof(wchar_t)));
}

std::wstring SavedParameters::FolderPath() { return StoreDirectory() + L"\\Params"; }

// A save takes milliseconds; a file untouched for this long belongs to none.
constexpr int StaleTemporaryAgeSeconds = 30;

void SavedParameters::ClearStaleTemporaryFiles() {
    Marl::IO::RemoveStaleTemporaryFiles(FolderPath(), StaleTemporaryAgeSeconds);
}

std::wstring SavedParameters::FilePath() const { return FolderPath() + L"\\" + name_ + L".param"; }

void SavedParameters::Load() {
    std::wstring path = FilePath();
    if (!Marl::IO::FileExists(path)) return;
    Marl::IO::ByteBuffer bytes;
    if (!bytes.ReadFile(path) || bytes.IsEmpty()) return;
    Marl::Numeric::ScrambleBytes(bytes.Data(), static_cast<unsigned>(bytes.Size()), ScrambleSeed());
    // The bytes are taken as two-byte characters, and an odd last byte is dropped: 7 bytes give 3
    // characters.
    std::wstring text(static_cast<size_t>(bytes.Size() / 2), L'\0');
    std::memcpy(text.data(), bytes.Data(), text.size() * sizeof(wchar_t));
    // ParseParamText reports nothing, so growth of the map shows whether the file added a value.
    // Names already present do not count.
    size_t before = values_.size();
    ParseParamText(text, values_);
    if (values_.size() > before) loadedValues_ = true;
}

bool SavedParameters::Save() {
    if (values_.empty() && !loadedValues_) return false;
    std::wstring text = FormatParamText(values_);
    std::wstring folder = FolderPath();
    if (!Marl::IO::IsDirectory(folder) && !Marl::IO::CreateDirectories(folder)) return false;
    Marl::IO::ByteBuffer bytes;
    int size = static_cast<int>(text.size() * sizeof(wchar_t));
    if (!bytes.Resize(size)) return false;
    std::memcpy(bytes.Data(), text.data(), static_cast<size_t>(size));
    // Scrambles only the copy in the buffer; the values in memory stay readable.
    Marl::Numeric::ScrambleBytes(bytes.Data(), static_cast<unsigned>(size), ScrambleSeed());
    return Marl::IO::WriteReplacing(FilePath(),
                                    [&](const std::wstring& temporary) { return WriteBytes(temporary, bytes); });
}

bool SavedParameters::WriteBytes(const std::wstring& temporaryPath, const Marl::IO::ByteBuffer& bytes) {
    return bytes.WriteFile(temporaryPath);
}

}  // namespace Vorn::GameComponent
