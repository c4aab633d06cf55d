#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// Pictures from the sprite-frame cache for screens that must stand even when an asset is missing.
class PictureHelper {
public:
    /// The cached picture, or an empty sprite of no size when the cache does not know the name (the sprite logs
    /// the name), so that a layout that reads its size or hangs children on it still works.
    static engine::Sprite* pictureNamed(const std::string& frameName);
};
