#include "engine/render/PictureSize.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Without a current GL context (a tool reading pictures) there is no renderer to ask: the largest texture
// Mesa's llvmpipe takes.
constexpr GLint kLargestTextureWithoutContext = 16384;

GLint largestTexture()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : kLargestTextureWithoutContext;
}

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

} // namespace

bool pictureFitsTexture(const std::string& fullPath)
{
    // A PNG file opens with its 8-byte signature and then the IHDR chunk: length, "IHDR", width, height.
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[24];
    std::ifstream file(fullPath, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return true;
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return true;
    }
    const std::uint32_t width = bigEndian32(header + 16);
    const std::uint32_t height = bigEndian32(header + 20);
    const auto largest = static_cast<std::uint32_t>(largestTexture());
    if (width <= largest && height <= largest) return true;
    log("Image: cannot read '%s': its header claims %u x %u pixels, more than the largest texture (%u x %u)",
        fullPath.c_str(), width, height, largest, largest);
    return false;
}

} // namespace engine
