/*
 * Turns setting lines into key, value and label, and entries back into lines. Reading skips lines
 * that do not count; writing joins the lines into one text and writes it in a single call, without
 * the labels.
 */
#include "Preferences/SettingsFile.h"

#include <cwchar>

#include "Framework/IO/FileHandle.h"
#include "Framework/Text/Text.h"

using namespace Marl::Text;

static const std::wstring Equals = L"=";
static const std::wstring LabelMark = L"##";

bool IsSettingLine(const std::wstring& line) { return !line.empty() && line[0] == L'$'; }

SettingLine ParseSettingLine(const std::wstring& line) {
    SettingLine parts;
    // For $TOOL = "C:\\a.exe" ## Tool the key is $TOOL, the value C:\\a.exe and the label Tool.
    parts.key = TrimBlanks(BeforeFirst(line, Equals));
    // Only the first equals sign separates, so a value may contain more of them.
    std::wstring rest = AfterFirst(line, Equals);
    // Blanks go before quotes; the other way round, a blank outside would shield the quotes.
    parts.value = TrimQuotes(TrimBlanks(BeforeFirst(rest, LabelMark)));
    parts.label = TrimBlanks(AfterFirst(rest, LabelMark));
    return parts;
}

std::vector<SettingLine> ReadSettingLines(const std::wstring& path) {
    std::vector<SettingLine> lines;
    for (const std::wstring& line : LineList(path))
        if (IsSettingLine(line)) lines.push_back(ParseSettingLine(line));
    return lines;
}

std::wstring FormatSettingLine(const SettingEntry& entry) {
    return entry.key + Equals + DoubleQuote + entry.value + DoubleQuote;
}

std::wstring JoinLines(const std::vector<std::wstring>& lines, const std::wstring& separator) {
    std::wstring joined;
    for (const std::wstring& line : lines) joined += line + separator;
    return joined;
}

bool WriteTextFile(const std::wstring& text, const std::wstring& path) {
    Marl::IO::FileHandle file;
    if (!file.Open(path, Marl::IO::OpenFlag::Write | Marl::IO::OpenFlag::Utf8)) return false;
    bool written = std::fputws(text.c_str(), file.Stream()) >= 0;
    // A write that did not reach the disk must not count: the caller keeps the old file then.
    return file.Close() && written;
}

bool WriteLines(const std::vector<std::wstring>& lines, const std::wstring& path) {
    return WriteTextFile(JoinLines(lines, Lf), path);
}
