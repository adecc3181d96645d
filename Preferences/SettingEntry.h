#pragma once
#include <string>

// One row of the settings dialog.
struct SettingEntry {
    // The template's label followed by a full-width colon.
    std::wstring label;
    // The value as it is written to the settings file, every backslash doubled.
    std::wstring value;
    // The setting's name with its leading "$".
    std::wstring key;
};
