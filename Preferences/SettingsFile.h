#pragma once
#include <string>
#include <vector>

#include "Preferences/SettingEntry.h"

// The line format shared by template and settings files: '$NAME = "value" ## label'.
// There is no escaping: a value cannot hold "##" and loses the quotes at its ends.

// The parts of one counting line.
struct SettingLine {
    std::wstring key;
    std::wstring value;
    std::wstring label;
};

// Only lines that begin with "$" count; comments, blank-prefixed and empty lines do not.
bool IsSettingLine(const std::wstring& line);
SettingLine ParseSettingLine(const std::wstring& line);
// The counting lines of a text file, in order; none when it cannot be read.
std::vector<SettingLine> ReadSettingLines(const std::wstring& path);

// 'key="value"', as the settings file holds it.
std::wstring FormatSettingLine(const SettingEntry& entry);

// Every element followed by the separator, the last one included.
std::wstring JoinLines(const std::vector<std::wstring>& lines, const std::wstring& separator);
// Creates or truncates the file and writes the text as UTF-8 with a byte-order mark, every LF
// turned into CR LF; true only when every character reached the file.
bool WriteTextFile(const std::wstring& text, const std::wstring& path);
bool WriteLines(const std::vector<std::wstring>& lines, const std::wstring& path);
