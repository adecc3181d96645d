#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "Framework/Graphics/PixelBuffer.h"

namespace Marl::Graphics {

// One decode of a Truevision TGA 2.0 image (8, 16, 24 and 32 bits a pixel,
// colour maps, run-length packets, either row order, the extension area's
// key colour). Files without the TGA 2.0 footer are refused.
class TgaDecoder {
public:
    static std::unique_ptr<PixelBuffer> DecodeFile(std::FILE* file);
    static std::unique_ptr<PixelBuffer> DecodeMemory(const void* bytes, std::size_t length);

private:
    struct Header {
        std::uint8_t idLength, colourMapType, imageType;
        std::uint16_t firstIndex, colourMapLength;
        std::uint8_t colourMapEntrySize;
        std::uint16_t xOrigin, yOrigin, width, height;
        std::uint8_t pixelDepth, descriptor;
    };
    struct Footer {
        std::uint32_t extensionOffset, developerOffset;
    };

    TgaDecoder(const std::uint8_t* data, std::size_t length) : data_(data), length_(length) {}
    std::unique_ptr<PixelBuffer> Decode();
    bool Unpack();
    std::uint32_t Convert(const std::uint8_t* pixel);
    std::uint32_t MapEntry(std::uint32_t index) const;

    const std::uint8_t* data_;
    std::size_t length_;
    Header header_ = {};
    Footer footer_ = {};
    bool keyColourSet_ = false;
    std::uint32_t keyColour_ = 0;
    std::uint16_t width_ = 0, height_ = 0, bytesPerPixel_ = 0;
    std::uint16_t mapLength_ = 0, mapEntryBytes_ = 0;
    const std::uint8_t* colourMap_ = nullptr;
    const std::uint8_t* pixels_ = nullptr;
    std::vector<std::uint8_t> unpacked_;
    bool colourIndexBad_ = false;
};

}  // namespace Marl::Graphics
