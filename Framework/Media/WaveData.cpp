/*
 * Turns a WAV on disk or in memory into a sound ready to play. Both constructors check the
 * extension, leave the reading to the WaveFile parser and hand its result to Take, the one place
 * that sets loaded_. A failure on the way just returns, so callers must ask IsLoaded.
 */
#include "Framework/Media/WaveData.h"

#include "Framework/IO/FileHandle.h"
#include "Framework/Media/WaveFile.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/Text.h"

namespace Marl::Media {

const std::wstring& WaveExtension() {
    static const std::wstring extension = L".wav";
    return extension;
}

namespace {
bool IsWaveName(const std::wstring& name) { return Text::ToLower(Text::ExtensionOfPath(name)) == WaveExtension(); }
}  // namespace

// Empties file.data. The move keeps the buffer's address, and lpData stays valid only as long as
// this object lives.
void WaveData::Take(WaveFile& file) {
    format_ = file.format;
    samples_ = std::move(file.data);
    header_ = {};
    header_.lpData = reinterpret_cast<LPSTR>(samples_.get());
    header_.dwBufferLength = file.dataSize;
    header_.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    header_.dwLoops = 1;
    loaded_ = true;
}

WaveData::WaveData(const std::wstring& name, const unsigned char* bytes, int length) {
    if (!IsWaveName(name)) return;
    WaveFile file;
    if (ParseWaveMemory(bytes, length, file) != nullptr) Take(file);
}

WaveData::WaveData(const std::wstring& path) {
    std::wstring found = path;
    if (!IO::FileExists(found)) {
        found = System::ApplicationDirectory() + L"\\" + path;
        if (!IO::FileExists(found)) return;
    }
    if (!IsWaveName(found)) return;
    IO::FileHandle handle;
    if (!handle.Open(found, IO::OpenFlag::Read | IO::OpenFlag::Binary)) return;
    WaveFile file;
    if (ParseWaveFile(handle.Stream(), file) != nullptr) Take(file);
}

}  // namespace Marl::Media
