#pragma once

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// Decodes the PNG files that sprite sheets are (8-bit RGBA, not interlaced) straight into premultiplied RGBA,
/// with libdeflate for the compressed data: about twice as fast as a general decoder over zlib, which is what
/// start-up waits for. Other files are left to a general decoder.
class PngDecoder {
public:
    enum class Result {
        Decoded,
        /// Not a PNG file, or one of another kind (palette, grey, 16-bit, interlaced...).
        NotHandled,
        /// A PNG file of the kind handled that is damaged; `error` says how.
        Broken,
    };

    /// Decodes the file `data` of `size` bytes into `pixels` (rows from the top, premultiplied alpha).
    static Result decode(const std::uint8_t* data, std::size_t size, int& width, int& height, Image::Pixels& pixels,
                         std::string& error);
};

} // namespace engine
