/*
 * Turns sprite-sheet property lists into named frames and remembers which names each sheet brought
 * in, so that a sheet can be removed as a whole. Loading runs in two passes: the first resolves
 * paths, parses the sheets and finds their textures' paths; the second fetches the textures in one
 * call and converts the entries, checked in pixels, to design units. That second pass fills the
 * frame map and the sheet map together. Sheets are keyed by full path, and later queries and
 * removals resolve their argument the same way.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

SpriteFrameCache* s_instance = nullptr;

/// The numbers of a text such as "{{1,2},{3,4}}" or "{1, 2}"; false unless there are exactly `count` of them
/// and nothing but braces, commas and blanks between them.
bool parseNumbers(const std::string& text, float* out, int count)
{
    const char* p = text.c_str();
    int found = 0;
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(p, &end);
        // Text that is no number, or one number too many, ends the parse; testing the count before
        // the store keeps writes within `out`. With a count of 4, "{{1,2},{3,4,5}}" fails at the
        // 5.
        if (end == p || found == count) return false;
        out[found++] = value;
        p = end;
    }
    return found == count;
}

// Keeps the trailing slash so that a file name can be appended: "ui/a.plist" gives "ui/", while
// "a.plist" gives an empty text.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A non-empty name in the metadata wins; otherwise the sheet's own name is used without its
// folder, so "ui/icons.plist" gives "icons.png".
std::string textureNameFor(const ValueMap& sheet, const std::string& plist)
{
    auto metadata = sheet.find("metadata");
    if (metadata != sheet.end()) {
        const ValueMap& fields = metadata->second.asValueMap();
        auto name = fields.find("textureFileName");
        if (name != fields.end() && !name->second.asString().empty()) return name->second.asString();
    }
    std::string name = plist;
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // The folder is cut off by now, so a dot in a folder's name cannot be taken for the start of
    // the extension.
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return name + ".png";
}

/// The full path of the texture `textureName` of the sheet at `sheetPath`, or "" with a log line.
std::string sheetTexturePath(const std::string& textureName, const std::string& sheetPath)
{
    FileUtils* files = FileUtils::getInstance();
    // The sheet's own folder comes first, so a texture beside the sheet wins over one of the same
    // name elsewhere.
    std::string path = files->fullPathForFilename(folderOf(sheetPath) + textureName);
    if (path.empty()) path = files->fullPathForFilename(textureName);
    if (path.empty()) {
        log("SpriteFrameCache: the texture '%s' of '%s' does not exist", textureName.c_str(), sheetPath.c_str());
    }
    return path;
}

/// The frame described by `fields`, or null with a log line saying what is wrong.
SpriteFrame* readFrame(const std::string& name, const ValueMap& fields, Texture2D* texture,
                       const std::string& sheetPath)
{
    float rect[4];
    auto frameField = fields.find("frame");
    if (frameField == fields.end() || !parseNumbers(frameField->second.asString(), rect, 4) || rect[2] <= 0 ||
        rect[3] <= 0) {
        log("SpriteFrameCache: '%s' in '%s' has no valid \"frame\" rectangle", name.c_str(), sheetPath.c_str());
        return nullptr;
    }
    auto rotatedField = fields.find("rotated");
    bool rotated = rotatedField != fields.end() && rotatedField->second.asBool();
    // A rotated picture swaps its sides in the texture: "{{10,20},{30,50}}" covers 50 x 30 pixels,
    // so it needs a texture at least 60 wide and 50 high. The frame itself keeps the unrotated 30
    // x 50.
    float covered[2] = {rotated ? rect[3] : rect[2], rotated ? rect[2] : rect[3]};
    if (rect[0] < 0 || rect[1] < 0 || rect[0] + covered[0] > texture->getPixelsWide() ||
        rect[1] + covered[1] > texture->getPixelsHigh()) {
        log("SpriteFrameCache: '%s' in '%s' lies outside its %d x %d texture", name.c_str(), sheetPath.c_str(),
            texture->getPixelsWide(), texture->getPixelsHigh());
        return nullptr;
    }
    float offset[2] = {0, 0};
    auto offsetField = fields.find("offset");
    if (offsetField != fields.end() && !parseNumbers(offsetField->second.asString(), offset, 2)) {
        log("SpriteFrameCache: '%s' in '%s' has a malformed \"offset\"", name.c_str(), sheetPath.c_str());
        return nullptr;
    }
    float source[2] = {rect[2], rect[3]};
    auto sourceField = fields.find("sourceSize");
    if (sourceField != fields.end() && !parseNumbers(sourceField->second.asString(), source, 2)) {
        log("SpriteFrameCache: '%s' in '%s' has a malformed \"sourceSize\"", name.c_str(), sheetPath.c_str());
        return nullptr;
    }
    // The bounds test above needs pixels, so the division comes last. With a factor of 2 the
    // rectangle 10, 20, 30, 50 becomes 5, 10, 15, 25.
    float scale = NodeServices::get().getContentScaleFactor();
    if (scale <= 0) scale = 1;
    return SpriteFrame::create(texture, Rect(rect[0] / scale, rect[1] / scale, rect[2] / scale, rect[3] / scale),
                               rotated, Vec2(offset[0] / scale, offset[1] / scale),
                               Size(source[0] / scale, source[1] / scale));
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!s_instance) s_instance = new SpriteFrameCache();
    return s_instance;
}

void SpriteFrameCache::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// Falls back on the name as given, so a sheet added earlier can still be found by its full path
// when the file no longer resolves.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    return path.empty() ? plist : path;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    addSpriteFramesWithFiles({plist});
}

void SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& plists)
{
    struct Sheet {
        std::string path;
        ValueMap document;
        std::string texturePath;
    };
    std::vector<Sheet> sheets;
    for (const std::string& plist : plists) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
        if (path.empty()) {
            log("SpriteFrameCache: no sprite sheet '%s'", plist.c_str());
            continue;
        }
        bool listedBefore =
            std::any_of(sheets.begin(), sheets.end(), [&](const Sheet& sheet) { return sheet.path == path; });
        // Resolved paths are compared, so two spellings of one file count once, both against
        // earlier calls and within this list.
        if (_sheets.count(path) || listedBefore) continue;
        ValueMap document = FileUtils::getInstance()->getValueMapFromFile(path);
        auto frames = document.find("frames");
        if (frames == document.end() || frames->second.getType() != Value::Type::Map) {
            log("SpriteFrameCache: '%s' has no \"frames\" dictionary", path.c_str());
            continue;
        }
        std::string texturePath = sheetTexturePath(textureNameFor(document, plist), path);
        if (texturePath.empty()) continue;
        sheets.push_back(Sheet{path, std::move(document), texturePath});
    }

    std::vector<std::string> texturePaths;
    for (const Sheet& sheet : sheets) texturePaths.push_back(sheet.texturePath);
    // Textures are matched to `sheets` by index below, so both lists must keep the same order.
    std::vector<Texture2D*> textures = NodeServices::get().getTextureCache()->addImages(texturePaths);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (!textures[i]) continue;
        // The sheet is recorded only once its texture is there, so a failed one can be tried again
        // by a later call. It stays recorded even when every frame in it is rejected.
        std::vector<std::string>& names = _sheets[sheets[i].path];
        for (const auto& entry : sheets[i].document.at("frames").asValueMap()) {
            SpriteFrame* frame = readFrame(entry.first, entry.second.asValueMap(), textures[i], sheets[i].path);
            if (!frame) continue;
            _frames.insert(entry.first, frame);
            names.push_back(entry.first);
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return _sheets.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto sheet = _sheets.find(sheetKey(plist));
    if (sheet == _sheets.end()) return;
    // The names live in the sheet's entry, so the frames go first and the entry last.
    for (const std::string& name : sheet->second) _frames.erase(name);
    _sheets.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // No sheet records a frame added here, so it can be removed only through its name.
    if (frame) _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    return _frames.at(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    _frames.erase(name);
}

} // namespace engine
