// paramtool: writes and reads a character's scrambled ".param" file for the
// whole-program tests, with the program's own seed and scrambling.
//
//   paramtool write FILE TEXT   writes TEXT (e.g. {"runs":2.000000}) to FILE
//   paramtool read FILE         prints the text FILE holds, as UTF-8
#include <cstdio>
#include <string>
#include <vector>

#include "Framework/Numeric/ScrambleBytes.h"
#include "Source/GameComponent/SavedParameters.h"

using Vorn::GameComponent::SavedParameters;

// Write and Read both call this, so a second pass with the same seed has to restore the bytes.
static void Scramble(std::vector<unsigned char>& bytes) {
    Marl::Numeric::ScrambleBytes(bytes.data(), static_cast<unsigned>(bytes.size()), SavedParameters::ScrambleSeed());
}

// Stores each character as two bytes, low byte first, with no byte order mark or terminator.
static int Write(const std::wstring& path, const std::wstring& text) {
    std::vector<unsigned char> bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<unsigned char>(c & 0xff));
        bytes.push_back(static_cast<unsigned char>((c >> 8) & 0xff));
    }
    Scramble(bytes);
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (f == nullptr) return 1;
    bool written = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may reach the disk only at fclose, so its result counts as well as that of
    // fwrite.
    return fclose(f) == 0 && written ? 0 : 1;
}

static int Read(const std::wstring& path) {
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (f == nullptr) return 1;
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    size_t n = 0;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    Scramble(bytes);
    std::string out;
    // Takes the bytes in pairs, and an odd last byte is ignored. Each unit becomes one to three
    // UTF-8 bytes: E9 00 is read as 0x00E9 and gives C3 A9.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned c = bytes[i] | (bytes[i + 1] << 8);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

// Exits with 0 on success, 1 when the file cannot be opened or fully written, and 2 for wrong
// arguments.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> a(argv + 1, argv + argc);
    if (a.size() >= 3 && a[0] == L"write") return Write(a[1], a[2]);
    if (a.size() >= 2 && a[0] == L"read") return Read(a[1]);
    fputs("usage: paramtool write FILE TEXT | read FILE\n", stderr);
    return 2;
}
