/*
 * Keeps one texture per resolved file path and owns one reference to each until it is removed. A
 * batch load resolves the paths, gathers the distinct files still to load, decodes them, uploads
 * on the calling thread, and only then fills the map and the result. Loading a single picture is a
 * batch of one. The decoding threads never touch the map, so it needs no lock against them.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    // A path that resolves to nothing serves as the key itself, so a full path can still find its
    // entry after its file is gone.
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
        // A new file that does not fit is left out of the loads, so its result stays null.
        if (same == loads.end() && !pictureFitsTexture(fullPath)) continue;
        // For a new file `same` is the end, so this is the index the push_back below will fill; it
        // must be computed first, since push_back invalidates the iterator. Paths {a, b, a} give
        // two loads and loadOf {0, 1, 0}.
        loadOf[i] = static_cast<std::size_t>(same - loads.begin());
        if (same == loads.end()) loads.push_back(Load{fullPath, Image(), ""});
    }

    // Decoding is most of a picture's cost: with several to load, each is decoded on a thread of its own, and this
    // thread, which holds the GL context, uploads each as soon as it is decoded and lets its pixels go.
    std::mutex mutex;
    std::condition_variable decodedOne;
    std::deque<std::size_t> decoded; // loads decoded and not uploaded yet
    // `loads` must not grow from here on, as threads work on its elements in place. Each call
    // writes only its own load, and passing the index under the mutex makes that load's image and
    // error visible to the uploading thread.
    auto decode = [&](std::size_t i) {
        loads[i].error = loads[i].image.decodeFile(loads[i].fullPath);
        std::lock_guard<std::mutex> lock(mutex);
        decoded.push_back(i);
        decodedOne.notify_one();
    };
    std::vector<std::thread> decoders;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (loads.size() > 1) {
            try {
                decoders.emplace_back(decode, i);
                continue;
            } catch (const std::system_error&) {
                // no thread to be had: this one decodes it
            }
        }
        // Reached for a single load or when no thread could start. It only queues the index, so it
        // cannot block before the upload loop runs.
        decode(i);
    }
    std::vector<Texture2D*> made(loads.size(), nullptr);
    // Counts loads, not successes: a failed decode queues its index too, so each wait is answered
    // and the loop ends.
    for (std::size_t uploads = 0; uploads < loads.size(); ++uploads) {
        std::size_t i = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The predicate covers spurious wake-ups and indexes queued before this wait began.
            decodedOne.wait(lock, [&] { return !decoded.empty(); });
            i = decoded.front();
            decoded.pop_front();
        }
        if (!loads[i].error.empty()) continue;
        made[i] = new Texture2D();
        made[i]->init(loads[i].image);
        loads[i].image = Image();
    }
    for (std::thread& decoder : decoders) decoder.join();
    // Goes in the order of the request, not of decoding, so the order of log lines does not depend
    // on thread timing.
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (made[i]) {
            _textures.emplace(loads[i].fullPath, made[i]);
        } else {
            log("Image: cannot read '%s': %s", loads[i].fullPath.c_str(), loads[i].error.c_str());
        }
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
    // Gives up the cache's own reference; the pointer is read through the iterator, so the erase
    // comes after.
    found->second->release();
    _textures.erase(found);
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

} // namespace engine
