#pragma once
#include <string>
#include <vector>

#include "Preferences/SettingEntry.h"

// The settings of the dialog in template order; a key the template names twice
// stays two entries.
class SettingEntryList : public std::vector<SettingEntry> {
public:
    // Replaces the entries with one per counting line of the template.
    bool LoadTemplate(const std::wstring& path);
    // Every entry whose key a line of the file names exactly takes that line's
    // value; a later line wins, unknown keys are ignored.
    bool LoadSettings(const std::wstring& path);
    // Stores the text with every backslash doubled, a doubled one counting as one;
    // answers the text to show, with single backslashes. Nothing for a bad index.
    std::wstring SetEntryValue(size_t index, const std::wstring& text);
    std::vector<std::wstring> SettingsLines() const;
    // Writes the settings file, creating its folder chain; a relative path is
    // taken from the working folder. The old file is replaced only by a
    // complete new one. False when nothing was replaced.
    bool SaveSettings(const std::wstring& path) const;
};
