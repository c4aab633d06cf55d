#pragma once

#include "engine/base/Map.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;

/// The sprite frames known by name, most of them added from sprite sheets.
///
/// A sheet is a property list whose root dictionary holds (sizes in pixels of the texture):
///
///     "frames": dictionary of frame name -> dictionary of
///         "frame":      "{{x,y},{w,h}}"  where the picture lies, from the texture's top-left corner; w x h is
///                                        its own size (a rotated picture covers h x w of the texture)
///         "rotated":    bool             stored turned 90 degrees clockwise (optional, default false)
///         "offset":     "{x,y}"          centre of the kept part from the centre of the untrimmed picture,
///                                        x right, y up (optional, default "{0,0}")
///         "sourceSize": "{w,h}"          the untrimmed picture's size (optional, default the frame's w x h)
///     "metadata": dictionary of
///         "textureFileName": the texture's file, beside the sheet or through the search paths (optional,
///                            default the sheet's name with ".png" in place of ".plist")
///
/// Frames are kept in design units (pixels divided by the content scale factor). A frame that lies outside
/// its texture or cannot be read is left out with a log line; a sheet whose texture cannot be loaded adds
/// nothing. Frames keep their texture alive after they leave the cache.
class SpriteFrameCache {
public:
    /// The cache of the process, made on first use; the director's end empties it.
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    /// Adds the frames of the sheet `plist`; a sheet added before is not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    /// Adds the frames of several sheets, in the order given, as one `addSpriteFramesWithFile` after another
    /// would; their textures are decoded side by side (see `TextureCache::addImages`).
    void addSpriteFramesWithFiles(const std::vector<std::string>& plists);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    /// Removes the frames that the sheet `plist` added (also when another sheet added the same name since).
    void removeSpriteFramesFromFile(const std::string& plist);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame called `name`, or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);

private:
    SpriteFrameCache() = default;
    std::string sheetKey(const std::string& plist) const;

    Map<std::string, SpriteFrame*> _frames;
    /// Sheet (full path) -> names of the frames it added.
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
};

} // namespace engine
