#include "Framework/Graphics/PngDecoder.h"

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Marl::Graphics {

namespace {

// Sides beyond this are refused by libpng before anything is allocated.
constexpr png_uint_32 MaxSide = 16384;
// Deflate never gives more than 1032 bytes for one byte of its stream.
constexpr std::uint64_t MaxInflation = 1032;

struct MemoryCursor {
    const png_byte* bytes;
    std::size_t length;
    std::size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t count) {
    auto* cursor = static_cast<MemoryCursor*>(png_get_io_ptr(png));
    // Written as a subtraction because offset + count could overflow; offset never passes length.
    // png_error does not return, so the copy runs only when enough bytes are left.
    if (count > cursor->length - cursor->offset) png_error(png, "read past the end of the data");
    std::memcpy(into, cursor->bytes + cursor->offset, count);
    cursor->offset += count;
}

// The bytes from the file's position to its end; unbounded when unknown.
std::uint64_t BytesLeft(std::FILE* file) {
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return UINT64_MAX;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return UINT64_MAX;
    return static_cast<std::uint64_t>(end - here);
}

// Plain data only: nothing here may need a destructor, since libpng leaves
// through a long jump.
struct Decoded {
    std::FILE* file;             // the source: a file or bytes in memory
    const MemoryCursor* cursor;
    PixelBuffer* buffer;         // new'd here, owned by the caller afterwards
    png_bytepp rows;             // malloc'd, pointing into the buffer
};

void ReadImage(png_structp png, png_infop info, png_infop end, Decoded* out) {
    png_set_user_limits(png, MaxSide, MaxSide);
    png_read_info(png, info);
    // The header of the first pixel data chunk has just been read, so the
    // whole deflate stream lies in what is left; the stored rows, a filter
    // byte each, all come out of it: a header announcing more is refused
    // before its pixels are asked for.
    std::uint64_t left = out->file != nullptr ? BytesLeft(out->file) : out->cursor->length - out->cursor->offset;
    std::uint64_t storedBytes = std::uint64_t(png_get_image_height(png, info)) * (png_get_rowbytes(png, info) + 1);
    if (storedBytes / MaxInflation > left) png_error(png, "image larger than its data");
    int colourType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (keyed) png_set_tRNS_to_alpha(png);
    // A palette without tRNS would otherwise arrive as 3 bytes a pixel.
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_RGB ||
        (colourType == PNG_COLOR_TYPE_PALETTE && !keyed))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Grey, grey with alpha and 16-bit channels also end as 8-bit RGBA.
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // B, G, R, A bytes are the buffer's 0xAARRGGBB words: rows go straight in.
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
        png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected pixel layout");
    unsigned long long bytes = 4ULL * width * height;
    if (width == 0 || height == 0 || bytes > static_cast<unsigned long long>(PixelBuffer::MaxBytes))
        png_error(png, "image too large");
    out->buffer = new (std::nothrow) PixelBuffer(static_cast<int>(width), static_cast<int>(height));
    out->rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * height));
    if (out->buffer == nullptr || out->buffer->IsNull() || out->rows == nullptr) png_error(png, "out of memory");
    auto* pixels = reinterpret_cast<png_bytep>(out->buffer->Pixels());
    for (png_uint_32 i = 0; i < height; ++i) out->rows[i] = pixels + 4ULL * width * i;
    png_read_image(png, out->rows);
    png_read_end(png, end);
}

// False when libpng gave up; out then holds whatever was allocated.
bool Decode(png_structp png, png_infop info, png_infop end, Decoded* out) {
    // setjmp gives 0 on the direct call and non-zero when libpng jumps back. Its frame must still
    // be active at that moment, so ReadImage has to be called from this function.
    if (setjmp(png_jmpbuf(png))) return false;
    ReadImage(png, info, end, out);
    return true;
}

std::unique_ptr<PixelBuffer> Run(std::FILE* file, MemoryCursor* cursor) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return nullptr;
    png_infop info = png_create_info_struct(png);
    png_infop end = info != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || end == nullptr) {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        return nullptr;
    }
    if (file != nullptr) {
        png_init_io(png, file);
        png_set_sig_bytes(png, 8);
    } else {
        png_set_read_fn(png, cursor, ReadFromMemory);
    }
    Decoded decoded{file, cursor, nullptr, nullptr};
    bool ok = Decode(png, info, end, &decoded);
    png_destroy_read_struct(&png, &info, &end);
    std::unique_ptr<PixelBuffer> result(decoded.buffer);
    std::free(decoded.rows);
    if (!ok) result.reset();
    return result;
}

}  // namespace

std::unique_ptr<PixelBuffer> DecodePngFile(std::FILE* file) {
    if (file == nullptr) return nullptr;
    png_byte signature[8];
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0) return nullptr;
    return Run(file, nullptr);
}

std::unique_ptr<PixelBuffer> DecodePngMemory(const void* bytes, std::size_t length) {
    if (bytes == nullptr || length < 8) return nullptr;
    if (png_sig_cmp(static_cast<png_const_bytep>(bytes), 0, 8) != 0) return nullptr;
    MemoryCursor cursor{static_cast<const png_byte*>(bytes), length, 0};
    return Run(nullptr, &cursor);
}

}  // namespace Marl::Graphics
