#include "engine/render/PngDecoder.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kBytesPerPixel = 4;
// Larger than any texture a GL ES 2 driver takes, and small enough that sizes cannot overflow.
constexpr std::uint32_t kMaxSide = 1 << 15;

std::uint32_t bigEndian(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint8_t paeth(int left, int up, int upLeft)
{
    int toLeft = std::abs(up - upLeft);
    int toUp = std::abs(left - upLeft);
    int toUpLeft = std::abs(left + up - 2 * upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Reverses the filter of one row: `in` holds the filtered bytes, `out` receives the pixels (it may start before
/// `in` in the same buffer), `up` is the row above as decoded (null for the first row, which has none: its bytes
/// read as 0). The first pixel, with no left neighbour (0 too), is done apart, so that the loops do not branch.
bool unfilterRow(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* up,
                 std::size_t bytes)
{
    const std::size_t b = kBytesPerPixel;
    switch (filter) {
    case 0: // none
        std::memmove(out, in, bytes);
        return true;
    case 1: // sub: + left
        std::memmove(out, in, b);
        for (std::size_t i = b; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + out[i - b]);
        return true;
    case 2: // up: + above
        if (!up) {
            std::memmove(out, in, bytes);
            return true;
        }
        for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + up[i]);
        return true;
    case 3: // average of left and above
        if (!up) {
            std::memmove(out, in, b);
            for (std::size_t i = b; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + (out[i - b] >> 1));
            return true;
        }
        for (std::size_t i = 0; i < b; ++i) out[i] = static_cast<std::uint8_t>(in[i] + (up[i] >> 1));
        for (std::size_t i = b; i < bytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + ((out[i - b] + up[i]) >> 1));
        }
        return true;
    case 4: // Paeth: + whichever of left, above and above-left is nearest to left + above - above-left
        if (!up) {
            std::memmove(out, in, b);
            for (std::size_t i = b; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(in[i] + out[i - b]);
            return true;
        }
        for (std::size_t i = 0; i < b; ++i) out[i] = static_cast<std::uint8_t>(in[i] + up[i]);
        for (std::size_t i = b; i < bytes; ++i) {
            out[i] = static_cast<std::uint8_t>(in[i] + paeth(out[i - b], up[i], up[i - b]));
        }
        return true;
    default:
        return false;
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

} // namespace

PngDecoder::Result PngDecoder::decode(const std::uint8_t* data, std::size_t size, int& width, int& height,
                                      Image::Pixels& pixels, std::string& error)
{
    // The signature, then IHDR: width, height, bit depth 8, colour type 6 (RGBA), compression, filter, interlace 0.
    if (size < 33 || std::memcmp(data, kSignature, sizeof kSignature) != 0 || bigEndian(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return Result::NotHandled;
    }
    const std::uint8_t* header = data + 16;
    if (header[8] != 8 || header[9] != 6 || header[12] != 0) return Result::NotHandled;
    std::uint32_t w = bigEndian(header);
    std::uint32_t h = bigEndian(header + 4);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || header[10] != 0 || header[11] != 0) {
        error = "the PNG header is invalid";
        return Result::Broken;
    }

    std::vector<std::uint8_t> compressed;
    bool ended = false;
    for (std::size_t at = 33; !ended;) {
        if (size - at < 12) {
            error = "the PNG file is truncated";
            return Result::Broken;
        }
        std::uint32_t length = bigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        if (length > size - at - 12) {
            error = "the PNG file is truncated";
            return Result::Broken;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), data + at + 8, data + at + 8 + length);
        }
        ended = std::memcmp(type, "IEND", 4) == 0;
        at += 12 + length;
    }

    // Each row is a filter byte and the row's pixels; rows are decoded in place, each moving back over the
    // filter bytes before it, and premultiplied one row late, once the row under them no longer reads them.
    const std::size_t rowBytes = w * kBytesPerPixel;
    const std::size_t filteredBytes = (rowBytes + 1) * h;
    pixels.resize(filteredBytes);
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    if (!inflater) {
        error = "no memory to decompress it";
        return Result::Broken;
    }
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), pixels.data(), filteredBytes,
                                   nullptr) != LIBDEFLATE_SUCCESS) {
        error = "the PNG image data is damaged";
        return Result::Broken;
    }
    std::uint8_t* buffer = pixels.data();
    for (std::size_t row = 0; row < h; ++row) {
        const std::uint8_t* in = buffer + row * (rowBytes + 1);
        std::uint8_t* out = buffer + row * rowBytes;
        std::uint8_t* up = row > 0 ? out - rowBytes : nullptr;
        if (!unfilterRow(in[0], in + 1, out, up, rowBytes)) {
            error = "row " + std::to_string(row) + " of the PNG image has an unknown filter";
            return Result::Broken;
        }
        if (up) Image::premultiply(up, w);
    }
    Image::premultiply(buffer + (h - 1) * rowBytes, w);
    pixels.resize(rowBytes * h);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return Result::Decoded;
}

} // namespace engine
