#pragma once

#include <string>

namespace engine {

/// Whether the picture file's header claims no more pixels on a side than the largest texture the renderer takes,
/// so that a hostile file is refused before any pixel memory is taken. False, with a log line naming the file and
/// the size, when it claims more; a file whose header is not a PNG one is left to the decoder.
bool pictureFitsTexture(const std::string& fullPath);

} // namespace engine
