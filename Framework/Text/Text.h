#pragma once
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "Framework/IO/ByteBuffer.h"

// Free functions on UTF-16 text: path parts, splitting, trimming, case,
// numbers both ways, escapes and text files as lines. None raises an error:
// a malformed input gives a defined result and the caller decides.
namespace Marl::Text {

extern const std::wstring EmptyString;
extern const std::wstring CrLf;
extern const std::wstring Lf;
extern const std::wstring Tab;
extern const std::wstring Slash;
extern const std::wstring Backslash;
extern const std::wstring PathSeparator;
extern const std::wstring DoubleQuote;

// Paths; "/" counts as a backslash.
std::wstring FileNameOfPath(const std::wstring& path);
std::wstring ExtensionOfPath(const std::wstring& path);
std::wstring StemOfPath(const std::wstring& path);
// The folder part with "." and ".." resolved, no trailing backslash.
std::wstring DirectoryOfPath(const std::wstring& path);

std::wstring BeforeFirst(const std::wstring& text, const std::wstring& separator);
std::wstring AfterFirst(const std::wstring& text, const std::wstring& separator);
std::wstring FirstQuoted(const std::wstring& text);
// A separator holding "\n" or "\r" splits into lines (LF, else CR).
std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& separator);
std::wstring ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement);

std::wstring TrimLeftChar(const std::wstring& text, wchar_t c);
std::wstring TrimRightChar(const std::wstring& text, wchar_t c);
std::wstring TrimQuotes(const std::wstring& text);
std::wstring TrimLeftBlanks(const std::wstring& text);
std::wstring TrimRightBlanks(const std::wstring& text);
std::wstring TrimBlanks(const std::wstring& text);
std::wstring TrimLineEnd(const std::wstring& text);

// The runtime's single-byte case mapping of the current locale.
std::wstring ToUpper(const std::wstring& text);
std::wstring ToLower(const std::wstring& text);

std::wstring IntToString(int value);
// Appends the same decimal text as IntToString, without a string of its own.
void AppendInt(std::wstring& text, int value);
// Fixed notation with that many decimals, rounded like the Windows
// runtime, with "." whatever the locale.
std::wstring DoubleToString(int decimals, double value);
// Formats like the Windows runtime's wide printf (its rounding, the
// locale's decimal point); results of 1024 characters or more give "".
std::wstring Format(const wchar_t* pattern, ...);
std::wstring FormatList(const wchar_t* pattern, va_list args);
int ParseUnsigned(const std::wstring& text);
int ParseInt(const std::wstring& text);
// Blanks, a sign, digits with at most one ".", an exponent: the nearest
// double, whatever the locale; beyond the range infinity or 0. Only the
// empty text gives the fallback.
double ParseDouble(const std::wstring& text, double fallback);
std::uint64_t ParseKanjiNumber(const std::wstring& text);

wchar_t EscapeChar(wchar_t c);
std::wstring Unescape(const std::wstring& text);

// Index into the byte-order-mark table (0 UTF-8 ... 5 UTF-7), 6 for none.
int DetectByteOrderMark(const unsigned char* bytes, int length);
Marl::IO::ByteBuffer Utf8ToWide(const unsigned char* bytes, int length);
// UTF-8 text, its byte-order mark skipped; any other mark gives "".
std::wstring DecodeText(const unsigned char* bytes, int length);
std::vector<std::wstring> LinesFromBytes(const unsigned char* bytes, int length);
std::vector<std::wstring> ReadTextFileLines(const std::wstring& path);

// The lines of one text file.
class LineList : public std::vector<std::wstring> {
public:
    LineList() = default;
    explicit LineList(const std::wstring& path);
    explicit LineList(std::vector<std::wstring> lines);
    // The first line at or after start that begins with prefix; -1 if none.
    int FindPrefix(const std::wstring& prefix, int start) const;
};

}  // namespace Marl::Text
