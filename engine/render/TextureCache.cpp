#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

namespace engine {

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    return fullPath.empty() ? path : fullPath;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    return addImages({path}).front();
}

std::vector<Texture2D*> TextureCache::addImages(const std::vector<std::string>& paths)
{
    struct Load {
        std::string fullPath;
        Image image;
        std::string error;
    };
    std::vector<Texture2D*> textures(paths.size(), nullptr);
    std::vector<Load> loads;
    // Which load makes the texture of each path; none for a missing file or a texture cached already.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> loadOf(paths.size(), kNone);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string fullPath = FileUtils::getInstance()->fullPathForFilename(paths[i]);
        if (fullPath.empty()) {
            log("TextureCache: no picture file '%s'", paths[i].c_str());
            continue;
        }
        auto found = _textures.find(fullPath);
        if (found != _textures.end()) {
            textures[i] = found->second;
            continue;
        }
        auto same =
            std::find_if(loads.begin(), loads.end(), [&](const Load& load) { return load.fullPath == fullPath; });
        if (same == loads.end() && !pictureFitsTexture(fullPath)) continue;
        loadOf[i] = static_cast<std::size_t>(same - loads.begin());
        if (same == loads.end()) loads.push_back(Load{fullPath, Image(), ""});
    }

    // Decoding is most of a picture's cost: each picture but the first is decoded on a thread of its own while
    // this thread, which holds the GL context, decodes the first; then each is uploaded, in the order given, as
    // soon as its thread has ended, and its pixels are let go.
    auto decode = [](Load& load) { load.error = load.image.decodeFile(load.fullPath); };
    std::vector<std::thread> decoders(loads.size());
    for (std::size_t i = 1; i < loads.size(); ++i) {
        try {
            decoders[i] = std::thread(decode, std::ref(loads[i]));
        } catch (const std::system_error&) {
            decode(loads[i]); // no thread to be had: this one decodes it
        }
    }
    if (!loads.empty()) decode(loads.front());
    std::vector<Texture2D*> made(loads.size(), nullptr);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (decoders[i].joinable()) decoders[i].join();
        Load& load = loads[i];
        if (!load.error.empty()) {
            log("Image: cannot read '%s': %s", load.fullPath.c_str(), load.error.c_str());
            continue;
        }
        auto* texture = new Texture2D();
        texture->init(load.image);
        load.image = Image();
        _textures.emplace(load.fullPath, texture);
        made[i] = texture;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (loadOf[i] != kNone) textures[i] = made[loadOf[i]];
    }
    return textures;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto found = _textures.find(keyFor(key));
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto found = _textures.find(keyFor(key));
    if (found == _textures.end()) return;
    found->second->release();
    _textures.erase(found);
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

} // namespace engine
