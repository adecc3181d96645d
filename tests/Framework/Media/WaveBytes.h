/*
 * Writes the chunks of a WAV file in a fixed order, format, fact, LIST and data, with the optional
 * ones left out by default. Fields are written as given, so tests can make them contradict each
 * other.
 */
#pragma once
#include <cstdint>
#include <string>

namespace TestSupport {

// A small WAV file built from its parts.
struct WaveBytes {
    std::uint32_t formatSize = 16;
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint16_t extra = 0;
    bool fact = false;
    std::uint32_t factValue = 0;
    bool list = false;
    std::string samples = std::string(64, '\x80');
    // Wider than 32 bits so that -1 stays distinct from every size that can be written, 0xFFFFFFF0
    // included.
    long long announced = -1;  // the data size written, when not the true one

    std::string Build() const {
        std::string f;
        auto p16 = [&f](std::uint32_t v) {
            f.push_back(static_cast<char>(v & 0xFF));
            f.push_back(static_cast<char>((v >> 8) & 0xFF));
        };
        auto p32 = [&](std::uint32_t v) {
            p16(v & 0xFFFF);
            p16(v >> 16);
        };
        f += "RIFF";
        p32(0);
        f += "WAVE";
        f += "fmt ";
        p32(formatSize);
        p16(tag);
        p16(channels);
        p32(rate);
        p32(rate * channels * bits / 8);
        p16(static_cast<std::uint32_t>(channels * bits / 8));
        p16(bits);
        // formatSize is not derived from extra; a consistent file needs 18 + extra, such as 22 for
        // 4 extra bytes.
        if (formatSize != 16) {
            p16(extra);
            f += std::string(extra, 'x');
        }
        if (fact) {
            f += "fact";
            p32(4);
            p32(factValue);
        }
        if (list) {
            f += "LIST";
            p32(4);
            f += "INFO";
        }
        f += "data";
        p32(announced >= 0 ? static_cast<std::uint32_t>(announced) : static_cast<std::uint32_t>(samples.size()));
        f += samples;
        return f;
    }
};

}  // namespace TestSupport
