#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

/// The textures made from picture files, each kept once under the full path of its file.
///
/// A key may be given as a name (resolved through the search paths) or as a full path; both find the same entry.
class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    /// The texture of the picture file `path`, loaded on first use; null, with a log line naming the file, when
    /// the file is missing or is not a picture.
    Texture2D* addImage(const std::string& path);
    /// The textures of several picture files, in the order given, as `addImage` makes them one by one; the files
    /// not loaded yet are decoded side by side, on threads that end before this returns.
    std::vector<Texture2D*> addImages(const std::vector<std::string>& paths);
    /// The cached texture of `key`, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// Drops the texture of `key` from the cache (the sprites that use it keep it); an absent key does nothing.
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> _textures;
};

} // namespace engine
