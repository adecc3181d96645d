/*
 * Feeds WAV images from WaveBytes to the memory and file parsers and to WaveData, which adds a
 * check of the file name and prepares a playback header. Parsers answer null for anything but a
 * complete PCM file in the expected chunk order; WaveData reports the same through IsLoaded. The
 * last test cuts and alters a valid file to confirm that bad input is refused or stays within
 * bounds.
 */
#include "Framework/Media/WaveData.h"

#include <gtest/gtest.h>

#include <random>

#include "Framework/Media/WaveFile.h"
#include "Framework/Media/WaveBytes.h"
#include "support/TempFolder.h"

using namespace Marl::Media;
using TestSupport::WaveBytes;

namespace {
// The pointer borrows the string's storage, so the string has to outlive the parse.
const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
int Length(const std::string& s) { return static_cast<int>(s.size()); }
}  // namespace

TEST(WaveFile, ParsesTheFormatLayouts) {
    struct Case {
        const char* what;
        WaveBytes wave;
        std::uint32_t fact;
    } cases[] = {
        {"16-byte format", WaveBytes{}, 0},
        {"18-byte format", WaveBytes{.formatSize = 18}, 0},
        {"18-byte format and fact", WaveBytes{.formatSize = 18, .fact = true, .factValue = 4321}, 4321},
        {"extra bytes", WaveBytes{.formatSize = 22, .extra = 4}, 0},
        {"stereo 16-bit", WaveBytes{.channels = 2, .rate = 22050, .bits = 16}, 0},
    };
    for (const Case& c : cases) {
        std::string bytes = c.wave.Build();
        WaveFile file;
        // Fatal on failure, because the checks below read the data this call fills in.
        ASSERT_NE(ParseWaveMemory(Bytes(bytes), Length(bytes), file), nullptr) << c.what;
        EXPECT_EQ(file.format.cbSize, c.wave.extra) << c.what;
        EXPECT_EQ(file.format.nChannels, c.wave.channels) << c.what;
        EXPECT_EQ(file.format.nSamplesPerSec, c.wave.rate) << c.what;
        EXPECT_EQ(file.format.wBitsPerSample, c.wave.bits) << c.what;
        EXPECT_EQ(file.factValue, c.fact) << c.what;
        EXPECT_EQ(file.dataSize, c.wave.samples.size()) << c.what;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(file.data.get()), file.dataSize), c.wave.samples) << c.what;
    }
}

TEST(WaveFile, RefusesWhatIsNoPcmWaveOrRunsShort) {
    std::string good = WaveBytes{}.Build();
    std::string notRiff = good;
    notRiff[0] = 'r';
    std::string notWave = good;
    notWave[8] = 'w';
    // The sizes sit at the edges: 65 is one more than the 64 samples present. The cut at 40 falls
    // after 12 bytes of RIFF header, 24 of format chunk and the 4 letters of data, so the size
    // field is gone.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"float", WaveBytes{.tag = 3}.Build()},
        {"LIST before data", WaveBytes{.list = true}.Build()},
        {"announced size past the end", WaveBytes{.announced = 65}.Build()},
        {"huge announced size", WaveBytes{.announced = 0xFFFFFFF0u}.Build()},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"cut in the data header", good.substr(0, 40)},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        WaveFile file;
        EXPECT_EQ(ParseWaveMemory(Bytes(c.bytes), Length(c.bytes), file), nullptr) << c.what;
    }
}

TEST(WaveFile, TheFilePathParsesAndRefusesAlike) {
    TestSupport::TempFolder folder;
    struct Case {
        std::string bytes;
        bool loads;
    } cases[] = {
        {WaveBytes{.formatSize = 18, .fact = true, .factValue = 9}.Build(), true},
        {WaveBytes{.announced = 65}.Build(), false},
        {WaveBytes{.announced = 0x7FFFFFFF}.Build(), false},
        {WaveBytes{.list = true}.Build(), false},
    };
    for (const Case& c : cases) {
        folder.WriteFile(L"s.wav", c.bytes);
        // Binary mode matters: text mode would translate line ends and stop at a 0x1A byte among
        // the samples.
        FILE* stream = _wfopen((folder / L"s.wav").c_str(), L"rb");
        ASSERT_NE(stream, nullptr);
        WaveFile file;
        EXPECT_EQ(ParseWaveFile(stream, file) != nullptr, c.loads);
        // Closed inside the loop because the next case writes the same file again.
        std::fclose(stream);
    }
}

TEST(WaveData, LoadsOnlyWaveNamesWhateverTheirCase) {
    std::string bytes = WaveBytes{}.Build();
    EXPECT_TRUE(WaveData(L"a.wav", Bytes(bytes), Length(bytes)).IsLoaded());
    EXPECT_TRUE(WaveData(L"snd\\A.WAV", Bytes(bytes), Length(bytes)).IsLoaded());
    EXPECT_FALSE(WaveData(L"a.mp3", Bytes(bytes), Length(bytes)).IsLoaded());
    EXPECT_FALSE(WaveData(L"a", Bytes(bytes), Length(bytes)).IsLoaded());
    EXPECT_FALSE(WaveData(L"a.wav", nullptr, 0).IsLoaded());

    WaveData sound(L"a.wav", Bytes(bytes), Length(bytes));
    const WAVEHDR& h = sound.HeaderTemplate();
    EXPECT_EQ(h.dwBufferLength, 64u);
    EXPECT_EQ(h.dwFlags, static_cast<DWORD>(WHDR_BEGINLOOP | WHDR_ENDLOOP));
    EXPECT_EQ(h.dwLoops, 1u);
    // char may be signed, which would turn 0x80 into -128 and fail the comparison.
    EXPECT_EQ(static_cast<unsigned char>(h.lpData[0]), 0x80);
    EXPECT_EQ(sound.Format().wFormatTag, WAVE_FORMAT_PCM);
}

TEST(WaveData, LoadsFromAPath) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"ok.wav", WaveBytes{}.Build());
    folder.WriteFile(L"ok.txt", WaveBytes{}.Build());
    // Format tag 2 is not PCM, so the right extension alone does not load a file.
    folder.WriteFile(L"bad.wav", WaveBytes{.tag = 2}.Build());
    EXPECT_TRUE(WaveData(folder / L"ok.wav").IsLoaded());
    EXPECT_FALSE(WaveData(folder / L"ok.txt").IsLoaded());
    EXPECT_FALSE(WaveData(folder / L"bad.wav").IsLoaded());
    EXPECT_FALSE(WaveData(folder / L"missing.wav").IsLoaded());
}

TEST(WaveFile, HostileBytesFailQuietly) {
    std::string good = WaveBytes{.formatSize = 18, .fact = true}.Build();
    // The bound includes the full length of 122 bytes, the one case that must parse; each shorter
    // prefix must be refused.
    for (size_t n = 0; n <= good.size(); ++n) {
        std::string cut = good.substr(0, n);
        WaveFile file;
        unsigned char* data = ParseWaveMemory(Bytes(cut), Length(cut), file);
        EXPECT_EQ(data != nullptr, n == good.size()) << n;
    }
    // A fixed seed repeats the same alterations on every run, so a failing round can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string bytes = good;
        for (int k = 0; k < 3; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
        WaveFile file;
        if (ParseWaveMemory(Bytes(bytes), Length(bytes), file) != nullptr) {
            // Altered bytes may still form a valid file, so acceptance is no error; an accepted
            // data size just cannot exceed the input.
            EXPECT_LE(file.dataSize, bytes.size());
        }
    }
}
