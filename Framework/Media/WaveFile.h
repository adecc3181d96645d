#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Marl::Media {

// A parsed PCM WAV file: its chunk headers as read and a copy of the samples.
struct WaveFile {
    char riffId[4] = {};
    std::uint32_t riffSize = 0;
    char formType[4] = {};
    char formatId[4] = {};
    std::uint32_t formatSize = 0;
    WAVEFORMATEX format = {};
    std::uint32_t factId = 0;
    std::uint32_t factSize = 0;
    std::uint32_t factValue = 0;
    char dataId[4] = {};
    std::uint32_t dataSize = 0;
    std::unique_ptr<unsigned char[]> data;
};

// Both give the sample copy (owned by out), or null when the bytes are no
// PCM WAV or announce more data than they hold.
unsigned char* ParseWaveMemory(const unsigned char* bytes, int length, WaveFile& out);
unsigned char* ParseWaveFile(FILE* file, WaveFile& out);

}  // namespace Marl::Media
