#include "Preferences/SettingEntryList.h"

#include "Framework/IO/Directories.h"
#include "Framework/IO/FileReplace.h"
#include "Framework/IO/FullPath.h"
#include "Framework/Text/Text.h"
#include "Preferences/SettingsFile.h"

using Marl::Text::ReplaceAll;

static const std::wstring LabelEnd = L"\uFF1A";
static const std::wstring OneBackslash = L"\\";
static const std::wstring TwoBackslashes = L"\\\\";

bool SettingEntryList::LoadTemplate(const std::wstring& path) {
    clear();
    // The colon is for display only; labels are not written to the settings file.
    for (const SettingLine& line : ReadSettingLines(path)) push_back({line.label + LabelEnd, line.value, line.key});
    return true;
}

bool SettingEntryList::LoadSettings(const std::wstring& path) {
    for (const SettingLine& line : ReadSettingLines(path))
        for (SettingEntry& entry : *this)
            if (entry.key == line.key) entry.value = line.value;
    return true;
}

std::wstring SettingEntryList::SetEntryValue(size_t index, const std::wstring& text) {
    // Doubled backslashes are folded first so that text already in file form is not doubled again:
    // both C:\a and C:\\a are shown as C:\a and stored as C:\\a.
    std::wstring shown = ReplaceAll(text, TwoBackslashes, OneBackslash);
    if (index < size()) (*this)[index].value = ReplaceAll(shown, OneBackslash, TwoBackslashes);
    return shown;
}

std::vector<std::wstring> SettingEntryList::SettingsLines() const {
    std::vector<std::wstring> lines;
    for (const SettingEntry& entry : *this)
        if (!entry.key.empty() && entry.key[0] == L'$') lines.push_back(FormatSettingLine(entry));
    return lines;
}

bool SettingEntryList::SaveSettings(const std::wstring& path) const {
    std::vector<std::wstring> lines = SettingsLines();
    // A bare file name has no folder of its own to test or make: the
    // working folder is its folder.
    const std::wstring full = Marl::IO::FullPath(path);
    std::wstring folder = Marl::Text::DirectoryOfPath(full);
    if (!Marl::IO::IsDirectory(folder) && !Marl::IO::CreateDirectories(folder)) return false;
    return Marl::IO::WriteReplacing(full, [&lines](const std::wstring& temporary) { return WriteLines(lines, temporary); });
}
