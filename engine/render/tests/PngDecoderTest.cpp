/*
 * Builds PNG files in memory and reads them back through Image, so that row filters, colour types
 * and kinds of damage can be chosen freely. Samples are filtered, compressed and wrapped in
 * chunks, then the fixture writes the bytes to a temporary folder and loads them. Results are
 * compared with pixels made from the same colours or worked out by hand. Captured log lines show
 * that good files load silently and each bad one is reported once.
 */
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void appendBigEndian(std::string& out, std::uint32_t value)
{
    // Most significant byte first, as PNG stores its integers: 7 becomes 0, 0, 0, 7.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data, while the length counts the data alone. For IHDR the
    // length is 13 and the CRC runs over 17 bytes.
    std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBigEndian(out, libdeflate_crc32(0, typed.data(), typed.size()));
}

// Takes unfiltered neighbour bytes as ints, so sums do not wrap: filter 3 with left 200 and up 100
// gives 150. For filter 4, left 10, up 20 and upLeft 12 give p = 18 and distances 8, 2 and 6, so
// up is chosen.
int predictor(int filter, int left, int up, int upLeft)
{
    switch (filter) {
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) / 2;
    case 4: {
        // As the PNG standard writes it.
        int p = left + up - upLeft;
        int pa = std::abs(p - left);
        int pb = std::abs(p - up);
        int pc = std::abs(p - upLeft);
        // Ties go to left, then up, then upLeft. A decoder breaks them in this order, so another
        // order here would produce files that decode to other pixels.
        if (pa <= pb && pa <= pc) return left;
        return pb <= pc ? up : upLeft;
    }
    // Filter 0 and unknown filters predict 0, which leaves the row's bytes as they are.
    default: return 0;
    }
}

/// A PNG file of 8-bit samples (`channels` per pixel, colour type `colorType`) whose row y is stored with the
/// filter `filterOf(y)` (the filter byte is written as given, the bytes filtered with it when it is 0 to 4).
std::string pngFile(int width, int height, int colorType, int channels, const Bytes& samples,
                    const std::function<int(int)>& filterOf)
{
    // The signature holds no zero byte, so a plain string literal carries it whole.
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    // Bit depth and colour type, then zeros for the compression method, the filter method and no
    // interlacing. With the two sizes this makes the 13 bytes of an IHDR.
    header += std::string{8, static_cast<char>(colorType), 0, 0, 0};
    appendChunk(out, "IHDR", header);

    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    Bytes filtered;
    for (int y = 0; y < height; ++y) {
        int filter = filterOf(y);
        filtered.push_back(static_cast<std::uint8_t>(filter));
        const std::uint8_t* row = &samples[y * rowBytes];
        const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The left neighbour is the same channel of the pixel before, hence `channels` bytes
            // back. With 4 channels, bytes 0 to 3 have no left neighbour and use 0, and byte 4
            // uses byte 0. The row above the first counts as 0 too.
            int left = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            int up = above ? above[i] : 0;
            int upLeft = above && i >= static_cast<std::size_t>(channels) ? above[i - channels] : 0;
            // The difference is kept modulo 256: a sample of 5 predicted as 10 is stored as 251,
            // and the decoder's 251 + 10 wraps back to 5.
            filtered.push_back(static_cast<std::uint8_t>(row[i] - predictor(filter, left, up, upLeft)));
        }
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // Sized for the worst case so that compression cannot run out of room, then cut to the length
    // really written.
    std::string compressed(libdeflate_zlib_compress_bound(compressor, filtered.size()), '\0');
    compressed.resize(libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), compressed.data(),
                                               compressed.size()));
    libdeflate_free_compressor(compressor);
    // Two IDAT chunks: the data may be split anywhere.
    appendChunk(out, "IDAT", compressed.substr(0, compressed.size() / 2));
    appendChunk(out, "IDAT", compressed.substr(compressed.size() / 2));
    appendChunk(out, "IEND", "");
    return out;
}

/// 7 x 5 pixels of colours and alphas (opaque, clear, in between) that differ from row to row and pixel to pixel.
Color4B colorAt(int x, int y)
{
    const std::uint8_t alphas[] = {255, 0, 128, 1, 254, 77, 255};
    // The casts wrap modulo 256, so negative values are fine: at x = 6, y = 4 the green term is
    // -446, stored as 66. Alphas shift by one per row, so each row of seven pixels has the whole
    // set.
    return Color4B(static_cast<std::uint8_t>(37 * x + 11 * y), static_cast<std::uint8_t>(250 - 29 * x * y),
                   static_cast<std::uint8_t>(90 + 40 * y - 13 * x), alphas[(x + y) % 7]);
}

constexpr int kWidth = 7;
constexpr int kHeight = 5;

Bytes straightRgba()
{
    // PNG stores colours not multiplied by alpha, so they go in unchanged and the reader has to
    // premultiply them.
    Bytes samples;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color4B c = colorAt(x, y);
            samples.insert(samples.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return samples;
}

class PngDecoderTest : public ::testing::Test {
protected:
    Image read(const std::string& name, const std::string& file, bool expectRead = true)
    {
        Image image;
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a failed
        // read the test goes on, so callers assert the size before looking at pixels.
        EXPECT_EQ(image.initWithFile(folder.writeFile(name, file)), expectRead) << name;
        return image;
    }

    testing::TempFolder folder;
    testing::LogCapture logs;
};

TEST_F(PngDecoderTest, EveryRowFilterGivesTheSamePremultipliedPixels)
{
    const Image expected = testing::makeImage(kWidth, kHeight, colorAt);
    // The mixed case gives rows 0 to 4 the filters 2, 3, 4, 0 and 1, so the filter changes on
    // every row and the first row uses one that refers to a missing row above.
    const std::pair<const char*, std::function<int(int)>> filterings[] = {
        {"none", [](int) { return 0; }},          {"sub", [](int) { return 1; }},
        {"up", [](int) { return 2; }},            {"average", [](int) { return 3; }},
        {"paeth", [](int) { return 4; }},         {"mixed", [](int y) { return (y + 2) % 5; }},
    };
    for (const auto& filtering : filterings) {
        Image image = read(std::string(filtering.first) + ".png",
                           pngFile(kWidth, kHeight, 6, 4, straightRgba(), filtering.second));
        ASSERT_EQ(image.getWidth(), kWidth) << filtering.first;
        ASSERT_EQ(image.getHeight(), kHeight) << filtering.first;
        // Compared byte for byte, without tolerance, so premultiplication must round exactly as in
        // the expected image.
        EXPECT_TRUE(image.getData() == expected.getData()) << filtering.first;
    }
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(PngDecoderTest, PngFilesOfOtherKindsAreReadToo)
{
    // RGB without alpha: every pixel opaque.
    Bytes rgb;
    // Gives 0, 40, 80, 120, 160, 200: two pixels of three samples.
    for (int i = 0; i < 3 * 2; ++i) rgb.push_back(static_cast<std::uint8_t>(40 * i));
    Image image = read("rgb.png", pngFile(2, 1, 2, 3, rgb, [](int) { return 1; }));
    ASSERT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getPixel(0, 0), Color4B(0, 40, 80, 255));
    EXPECT_EQ(image.getPixel(1, 0), Color4B(120, 160, 200, 255));
    // Grey with alpha.
    image = read("grey.png", pngFile(1, 2, 4, 2, Bytes{200, 255, 100, 0}, [](int) { return 2; }));
    ASSERT_EQ(image.getHeight(), 2);
    // The single grey sample must be spread over red, green and blue.
    EXPECT_EQ(image.getPixel(0, 0), Color4B(200, 200, 200, 255));
    // Grey 100 with alpha 0 premultiplies to 0 in each channel.
    EXPECT_EQ(image.getPixel(0, 1), Color4B(0, 0, 0, 0));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(PngDecoderTest, DamagedFilesAreReportedAndGiveAnEmptyImage)
{
    const std::string good = pngFile(kWidth, kHeight, 6, 4, straightRgba(), [](int) { return 4; });
    std::string badData = good;
    // The signature takes 8 bytes and the IHDR chunk 25, and the next chunk's length and type take
    // 8, so the compressed data starts at byte 41. The altered bytes begin four bytes into it,
    // leaving the chunk's length and type intact.
    for (std::size_t i = 45; i < 60; ++i) badData[i] = static_cast<char>(badData[i] ^ 0x5a);
    std::string noWidth = good;
    // The width sits at byte 16, after the signature (8), the chunk length (4) and the type (4).
    noWidth.replace(16, 4, std::string(4, '\0'));
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    // The damage is varied so that the reader fails for different reasons. In filter.png only row
    // 3 is wrong: its filter byte is 9 in an otherwise well-formed file. The empty reason for
    // text.png means that only the common start of the message is checked.
    const Case cases[] = {
        {"truncated.png", good.substr(0, good.size() / 2), "the PNG file is truncated"},
        {"damaged.png", badData, "the PNG image data is damaged"},
        {"filter.png", pngFile(kWidth, kHeight, 6, 4, straightRgba(), [](int y) { return y == 3 ? 9 : 0; }),
         "row 3 of the PNG image has an unknown filter"},
        {"header.png", noWidth, "the PNG header is invalid"},
        {"text.png", "this is not a picture", ""},
    };
    for (const Case& c : cases) {
        // One capture serves all cases, so the lines of the previous case must go before counting.
        logs.clear();
        Image image = read(c.name, c.file, false);
        EXPECT_TRUE(image.isEmpty()) << c.name;
        ASSERT_EQ(logs.lines().size(), 1u) << c.name;
        std::string start = "Image: cannot read '" + folder.path() + c.name + "': " + c.reason;
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // line and allows more text after the reason.
        EXPECT_EQ(logs.lines()[0].rfind(start, 0), 0u) << logs.lines()[0];
    }
}

} // namespace
} // namespace engine
