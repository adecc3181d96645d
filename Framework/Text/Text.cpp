#include "Framework/Text/Text.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace Marl::Text {

const std::wstring EmptyString;
const std::wstring CrLf = L"\r\n";
const std::wstring Lf = L"\n";
const std::wstring Tab = L"\t";
const std::wstring Slash = L"/";
const std::wstring Backslash = L"\\";
const std::wstring PathSeparator = L"\\";
const std::wstring DoubleQuote = L"\"";

static std::wstring WithBackslashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring FileNameOfPath(const std::wstring& path) {
    std::wstring p = WithBackslashes(path);
    size_t cut = p.rfind(PathSeparator);
    return cut == std::wstring::npos ? p : p.substr(cut + 1);
}

// The dot belongs to the extension and only the last one counts: "a.tar.gz" gives ".gz", and
// StemOfPath gives "a.tar". A name without a dot has an empty extension and is all stem.
std::wstring ExtensionOfPath(const std::wstring& path) {
    std::wstring name = FileNameOfPath(path);
    size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

std::wstring StemOfPath(const std::wstring& path) {
    std::wstring name = FileNameOfPath(path);
    size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// Collects the pieces that end in a backslash on a stack; the last piece has none after it and so
// drops out as the file name. "C:/a/./b/../c.txt" leaves "C:" and "a", giving "C:\a". Trailing
// backslashes go first, so "C:\a\b\" also gives "C:\a".
std::wstring DirectoryOfPath(const std::wstring& path) {
    std::wstring p = TrimRightChar(WithBackslashes(path), L'\\');
    std::vector<std::wstring> stack;
    size_t start = 0;
    for (size_t cut = p.find(L'\\'); cut != std::wstring::npos; cut = p.find(L'\\', start)) {
        std::wstring piece = p.substr(start, cut - start);
        start = cut + 1;
        if (piece == L".") continue;
        // A ".." with nothing left to cancel is kept, so "..\..\x" gives "..\..".
        if (piece == L".." && !stack.empty() && stack.back() != L"..")
            stack.pop_back();
        else
            stack.push_back(piece);
    }
    std::wstring joined;
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i > 0) joined += PathSeparator;
        joined += stack[i];
    }
    return TrimRightChar(joined, L'\\');
}

// Without the separator the whole text comes back, while AfterFirst then gives an empty string; a
// caller splitting "name=value" gets the name either way.
std::wstring BeforeFirst(const std::wstring& text, const std::wstring& separator) {
    size_t at = text.find(separator);
    return at == std::wstring::npos ? text : text.substr(0, at);
}

std::wstring AfterFirst(const std::wstring& text, const std::wstring& separator) {
    size_t at = text.find(separator);
    return at == std::wstring::npos ? std::wstring() : text.substr(at + separator.size());
}

// Both quotes must be present: an opening quote without a closing one gives an empty string, the
// same answer as for "".
std::wstring FirstQuoted(const std::wstring& text) {
    size_t first = text.find(L'"');
    if (first == std::wstring::npos) return std::wstring();
    size_t second = text.find(L'"', first + 1);
    if (second == std::wstring::npos) return std::wstring();
    return text.substr(first + 1, second - first - 1);
}

static std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(L'\n', start);
        // CR counts as a line end only once no LF remains ahead, so "a\rb" gives two lines, while
        // "a\rb\nc" keeps the first CR inside its line.
        if (end == std::wstring::npos) end = text.find(L'\r', start);
        if (end == std::wstring::npos) break;
        // In CRLF text the CR is still at the end of the piece, and TrimLineEnd removes it. Blank
        // lines stay as empty strings.
        lines.push_back(TrimLineEnd(text.substr(start, end - start)));
        start = end + 1;
    }
    if (start < text.size()) lines.push_back(TrimLineEnd(text.substr(start)));
    return lines;
}

// Empty pieces between separators are kept, but nothing is added after a final one: "a,,b," split
// at "," gives "a", "" and "b". An empty separator gives the whole text as one piece, or no piece
// for empty text.
std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& separator) {
    if (separator.find_first_of(L"\r\n") != std::wstring::npos) return SplitLines(text);
    std::vector<std::wstring> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::wstring::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

std::wstring ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement) {
    // An empty search is found at every position without moving forward, so the loop below would
    // never end.
    if (search.empty()) return text;
    std::wstring result;
    size_t start = 0;
    for (size_t at = text.find(search); at != std::wstring::npos; at = text.find(search, start)) {
        result.append(text, start, at - start);
        result += replacement;
        // The search goes on in the source text behind the match, so inserted text is not searched
        // again: replacing "a" with "ab" in "aa" gives "abab" and stops.
        start = at + search.size();
    }
    result.append(text, start, std::wstring::npos);
    return result;
}

std::wstring TrimLeftChar(const std::wstring& text, wchar_t c) {
    size_t first = text.find_first_not_of(c);
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}

std::wstring TrimRightChar(const std::wstring& text, wchar_t c) {
    size_t last = text.find_last_not_of(c);
    return last == std::wstring::npos ? std::wstring() : text.substr(0, last + 1);
}

// Removes every quote at both ends, not just one pair.
std::wstring TrimQuotes(const std::wstring& text) { return TrimRightChar(TrimLeftChar(text, L'"'), L'"'); }

std::wstring TrimLeftBlanks(const std::wstring& text) {
    size_t first = text.find_first_not_of(L" \t");
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}

std::wstring TrimRightBlanks(const std::wstring& text) {
    size_t last = text.find_last_not_of(L" \t");
    return last == std::wstring::npos ? std::wstring() : text.substr(0, last + 1);
}

std::wstring TrimBlanks(const std::wstring& text) { return TrimRightBlanks(TrimLeftBlanks(text)); }

std::wstring TrimLineEnd(const std::wstring& text) {
    size_t last = text.find_last_not_of(L"\r\n");
    return last == std::wstring::npos ? std::wstring() : text.substr(0, last + 1);
}

template <class Mapping>
static std::wstring MapSingleBytes(std::wstring text, Mapping map) {
    for (wchar_t& c : text)
        if (c < 256) c = static_cast<wchar_t>(static_cast<unsigned char>(map(static_cast<int>(c))));
    return text;
}

std::wstring ToUpper(const std::wstring& text) { return MapSingleBytes(text, [](int c) { return std::toupper(c); }); }
std::wstring ToLower(const std::wstring& text) { return MapSingleBytes(text, [](int c) { return std::tolower(c); }); }

std::wstring IntToString(int value) {
    std::wstring text;
    AppendInt(text, value);
    return text;
}

void AppendInt(std::wstring& text, int value) {
    // Digits from the last; the magnitude as unsigned, so that the smallest
    // int needs no case of its own.
    wchar_t digits[11];
    wchar_t* first = digits + 11;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--first = L'-';
    text.append(first, digits + 11);
}

std::wstring DoubleToString(int decimals, double value) {
    std::wstring pattern = L"%." + IntToString(decimals) + L"f";
    std::wstring text = Format(pattern.c_str(), value);
    // Numbers are written with "." whatever the locale: the mark stands
    // right before the last decimals digits.
    if (decimals > 0 && text.size() > static_cast<size_t>(decimals)) {
        wchar_t& point = text[text.size() - static_cast<size_t>(decimals) - 1];
        if (point < L'0' || point > L'9') point = L'.';
    }
    return text;
}

namespace {
// The Windows runtime's own counted wide formatting: mingw's printf family
// rounds and fails differently, and the bounded form never aborts.
using CountedFormat = int(__cdecl*)(wchar_t*, size_t, const wchar_t*, va_list);

// Looks the function up once, on the first call, and keeps the answer, null included. A library
// loaded here is never freed, so the pointer stays valid.
CountedFormat RuntimeFormat() {
    static const CountedFormat format = [] {
        HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
        if (runtime == nullptr) runtime = LoadLibraryW(L"msvcrt.dll");
        if (runtime == nullptr) return CountedFormat(nullptr);
        return reinterpret_cast<CountedFormat>(reinterpret_cast<void*>(GetProcAddress(runtime, "_vsnwprintf")));
    }();
    return format;
}

constexpr int FormatArea = 1025;
}  // namespace

std::wstring FormatList(const wchar_t* pattern, va_list args) {
    CountedFormat format = RuntimeFormat();
    if (format == nullptr || pattern == nullptr) return std::wstring();
    wchar_t area[FormatArea];
    // At most 1023 characters and the terminator: a longer result fails.
    int n = format(area, FormatArea - 1, pattern, args);
    // _vsnwprintf answers a negative number when the text does not fit, and the full count without
    // writing a terminator when it fits exactly. Both are turned into an empty string.
    if (n < 0 || n >= FormatArea - 1) return std::wstring();
    return std::wstring(area, static_cast<size_t>(n));
}

std::wstring Format(const wchar_t* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::wstring result = FormatList(pattern, args);
    va_end(args);
    return result;
}

// Accepts digits only, so a sign or a blank gives -1, as does empty text. The value is built in 32
// unsigned bits, where overflow is defined and wraps; from 2147483648 on the returned int is
// negative.
int ParseUnsigned(const std::wstring& text) {
    if (text.empty()) return -1;
    std::uint32_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return -1;
        value = value * 10u + static_cast<std::uint32_t>(c - L'0');
    }
    return static_cast<int>(value);
}

int ParseInt(const std::wstring& text) {
    if (text.empty()) return 0;
    if (text[0] == L'-') {
        int magnitude = ParseUnsigned(text.substr(1));
        // Negating in unsigned arithmetic lets "-2147483648" through, whose magnitude has no
        // positive int. A lone "-" reaches ParseUnsigned as empty text and gives 0.
        return magnitude == -1 ? 0 : static_cast<int>(0u - static_cast<std::uint32_t>(magnitude));
    }
    int value = ParseUnsigned(text);
    return value == -1 ? 0 : value;
}

double ParseDouble(const std::wstring& text, double fallback) {
    if (text.empty()) return fallback;
    size_t i = 0;
    // The blanks of the "C" locale: what leads a number must not depend on
    // the user's code page.
    while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';

    // The digits as written, "." the decimal point whatever the locale.
    std::string whole, fraction;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            (seenPoint ? fraction : whole) += static_cast<char>(c);
        } else if (c == L'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == L'E' || text[i] == L'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negativeExponent = text[i++] == L'-';
        // Saturates: any magnitude this large is beyond the double range.
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
            exponent = std::min(exponent * 10 + (text[i] - L'0'), 100000LL);
        if (negativeExponent) exponent = -exponent;
    }
    const double zero = negative ? -0.0 : 0.0;
    size_t leading = whole.find_first_not_of('0');
    size_t fractionLeading = fraction.find_first_not_of('0');
    if (leading == std::string::npos && fractionLeading == std::string::npos) return zero;

    // The nearest double, from the library's correctly rounded reader.
    std::string number = (negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." +
                         (fraction.empty() ? "0" : fraction) + "e" + std::to_string(exponent);
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: infinity for a large magnitude, 0 for a small one.
        long long magnitude = leading != std::string::npos ? static_cast<long long>(whole.size() - leading)
                                                           : -static_cast<long long>(fractionLeading);
        return magnitude + exponent > 0 ? (negative ? -HUGE_VAL : HUGE_VAL) : zero;
    }
    return error == std::errc() ? value : zero;
}

namespace {
struct KanjiValue {
    wchar_t character;
    std::uint64_t value;
};
const KanjiValue KanjiDigits[] = {{L'一', 1}, {L'二', 2}, {L'三', 3}, {L'四', 4}, {L'五', 5},
                                  {L'六', 6}, {L'七', 7}, {L'八', 8}, {L'九', 9}};
// Ascending order matters here and in KanjiGroups: ParseKanjiNumber compares the indexes as ranks,
// and its starting limits 3 and 4 are the sizes of these tables.
const KanjiValue KanjiUnits[] = {{L'十', 10}, {L'百', 100}, {L'千', 1000}};
const KanjiValue KanjiGroups[] = {
    {L'万', 10000ull}, {L'億', 100000000ull}, {L'兆', 1000000000000ull}, {L'京', 10000000000000000ull}};

template <size_t N>
int KanjiIndex(const KanjiValue (&table)[N], wchar_t c) {
    for (size_t i = 0; i < N; ++i)
        if (table[i].character == c) return static_cast<int>(i);
    return -1;
}
}  // namespace

// Adds up a section below 万 from digits and units, then multiplies it when a group character
// closes it. 二千三百四十五 collects 2000, 300 and 40 with 5 pending, giving 2345; 一万二千 gives 10000 plus
// 2000. Reading stops at the first character that does not fit, and what was read so far is the
// answer.
std::uint64_t ParseKanjiNumber(const std::wstring& text) {
    if (text.empty() || text == L"零") return 0;
    std::uint64_t total = 0, section = 0, pending = 0;
    int unitLimit = 3, groupLimit = 4;
    for (wchar_t c : text) {
        int digit = KanjiIndex(KanjiDigits, c);
        if (digit >= 0) {
            // Two digits in a row are not positional notation here: 一二 gives 1.
            if (pending != 0) break;
            pending = KanjiDigits[digit].value;
            continue;
        }
        int unit = KanjiIndex(KanjiUnits, c);
        if (unit >= 0 && unit < unitLimit) {
            // A unit without a digit counts once, so 十 alone is 10.
            section += (pending != 0 ? pending : 1) * KanjiUnits[unit].value;
            pending = 0;
            // Later units must be smaller: in 十百 the second is refused and the answer is 10.
            unitLimit = unit;
            continue;
        }
        int group = KanjiIndex(KanjiGroups, c);
        if (group >= 0 && group < groupLimit) {
            std::uint64_t multiplier = section + pending;
            if (multiplier == 0) multiplier = 1;
            total += multiplier * KanjiGroups[group].value;
            section = pending = 0;
            groupLimit = group;
            // The next section may use every unit again, while the groups themselves must keep
            // falling.
            unitLimit = 3;
            continue;
        }
        break;
    }
    return total + section + pending;
}

// Takes the character after the backslash; 0 means it forms no known escape.
wchar_t EscapeChar(wchar_t c) {
    switch (c) {
    case L'"': return L'"';
    case L'#': return L'#';
    case L'\\': return L'\\';
    case L'n': return L'\n';
    case L's': return L' ';
    case L't': return L'\t';
    default: return 0;
    }
}

std::wstring Unescape(const std::wstring& text) {
    std::wstring result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\') {
            result += text[i];
            continue;
        }
        wchar_t escaped = i + 1 < text.size() ? EscapeChar(text[i + 1]) : 0;
        // An unknown escape, or a backslash at the very end, puts a null character in the
        // backslash's place; the character after it is then handled as ordinary text.
        result += escaped;
        if (escaped != 0) ++i;
    }
    return result;
}

int DetectByteOrderMark(const unsigned char* bytes, int length) {
    struct Mark {
        unsigned char bytes[4];
        int length;
    };
    // The row number is the return value, and DecodeText relies on it, so rows cannot be reordered
    // freely. Row 2 must also stay ahead of row 4, whose two bytes are its beginning.
    static const Mark marks[] = {{{0xEF, 0xBB, 0xBF}, 3}, {{0x00, 0x00, 0xFE, 0xFF}, 4}, {{0xFF, 0xFE, 0x00, 0x00}, 4},
                                 {{0xFE, 0xFF}, 2},       {{0xFF, 0xFE}, 2},             {{0x2B, 0x2F, 0x76, 0x38}, 4}};
    for (int i = 0; i < 6; ++i) {
        if (bytes == nullptr || length < marks[i].length) continue;
        if (std::equal(marks[i].bytes, marks[i].bytes + marks[i].length, bytes)) return i;
    }
    return 6;
}

// Converts in two passes, the first only measuring. The buffer holds two bytes for each UTF-16
// unit and no terminator, so readers must use its size. Any failure gives an empty buffer.
Marl::IO::ByteBuffer Utf8ToWide(const unsigned char* bytes, int length) {
    Marl::IO::ByteBuffer buffer;
    if (bytes == nullptr || length <= 0) return buffer;
    const char* source = reinterpret_cast<const char*>(bytes);
    int units = MultiByteToWideChar(CP_UTF8, 0, source, length, nullptr, 0);
    // Up to this limit the doubled size still fits an int.
    if (units <= 0 || units > 0x3FFFFFFF) return buffer;
    if (!buffer.Resize(units * 2)) return Marl::IO::ByteBuffer();
    if (MultiByteToWideChar(CP_UTF8, 0, source, length, reinterpret_cast<wchar_t*>(buffer.Data()), units) != units)
        return Marl::IO::ByteBuffer();
    return buffer;
}

std::wstring DecodeText(const unsigned char* bytes, int length) {
    if (bytes == nullptr || length <= 0) return std::wstring();
    int mark = DetectByteOrderMark(bytes, length);
    if (mark >= 1 && mark <= 5) return std::wstring();
    // Text without a mark, answer 6, is read as UTF-8 from its first byte. A file holding only the
    // mark leaves a length of 0 and gives an empty string.
    int skip = mark == 0 ? 3 : 0;
    Marl::IO::ByteBuffer wide = Utf8ToWide(bytes + skip, length - skip);
    if (wide.IsEmpty()) return std::wstring();
    return std::wstring(reinterpret_cast<const wchar_t*>(wide.Data()), static_cast<size_t>(wide.Size() / 2));
}

std::vector<std::wstring> LinesFromBytes(const unsigned char* bytes, int length) {
    if (bytes == nullptr || length <= 0) return {};
    // Passing Lf selects the line mode of Split, so CRLF and lone CR endings are handled as well.
    return Split(DecodeText(bytes, length), Lf);
}

std::vector<std::wstring> ReadTextFileLines(const std::wstring& path) {
    Marl::IO::ByteBuffer buffer;
    // An unreadable file and an empty one both give no lines, so callers cannot tell them apart
    // here.
    if (!buffer.ReadFile(path) || buffer.IsEmpty()) return {};
    return LinesFromBytes(buffer.Data(), buffer.Size());
}

LineList::LineList(const std::wstring& path) : std::vector<std::wstring>(ReadTextFileLines(path)) {}

LineList::LineList(std::vector<std::wstring> lines) : std::vector<std::wstring>(std::move(lines)) {}

// Passing the last result plus one continues a search. A negative start counts as 0, a start past
// the end gives -1, and an empty prefix matches the first line looked at.
int LineList::FindPrefix(const std::wstring& prefix, int start) const {
    if (start < 0) start = 0;
    for (size_t i = static_cast<size_t>(start); i < size(); ++i)
        if ((*this)[i].compare(0, prefix.size(), prefix) == 0 && (*this)[i].size() >= prefix.size())
            return static_cast<int>(i);
    return -1;
}

}  // namespace Marl::Text
