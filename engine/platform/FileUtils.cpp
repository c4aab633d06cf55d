/*
 * Resolves file names to full paths, loads files as text, bytes or property lists, and picks the
 * folder for the game's own data. The loaders share one route: the name is resolved against the
 * search paths and resource root, the file is read whole, and property lists are then parsed and
 * checked for their root kind. Failures end as empty results, so callers need no error handling to
 * go on. The writable folder is worked out on first request and then kept.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PropertyList.h"

#include <cerrno> // program_invocation_short_name
#include <cstdlib>
#include <system_error>
#include <filesystem>

#ifndef ZUPO_RESOURCE_DIR
// Used when the build defines no folder; being relative, it is resolved against the working
// directory.
#define ZUPO_RESOURCE_DIR "Resources/"
#endif

namespace engine {

namespace {

FileUtils* s_fileUtils = nullptr;

std::string withSeparator(std::string path)
{
    // An empty path stays empty rather than becoming "/", which would point at the file system's
    // root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    if (!s_fileUtils) s_fileUtils = new FileUtils();
    return s_fileUtils;
}

void FileUtils::destroyInstance()
{
    delete s_fileUtils;
    // Without this reset, getInstance() would return the deleted object.
    s_fileUtils = nullptr;
}

FileUtils::FileUtils() : _resourceRoot(withSeparator(ZUPO_RESOURCE_DIR)) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    _searchPaths = paths;
}

void FileUtils::setResourceRoot(const std::string& path)
{
    _resourceRoot = withSeparator(path);
}

const std::string& FileUtils::getWritablePath()
{
    // Empty means not chosen yet. Once the default is stored, a new application name has no effect
    // on it until setWritablePath("") clears it.
    if (_writablePath.empty()) {
        _writablePath = defaultWritablePath();
        std::error_code failure;
        std::filesystem::create_directories(_writablePath, failure);
        // A failed creation is only logged; the path is still returned and kept, so the folder is
        // not tried again on the next call.
        if (failure) log("FileUtils: cannot create the writable folder %s: %s", _writablePath.c_str(),
                         failure.message().c_str());
    }
    return _writablePath;
}

void FileUtils::setApplicationName(const std::string& name)
{
    _applicationName = name;
}

std::string FileUtils::defaultWritablePath() const
{
    // program_invocation_short_name is glibc's name of the running program without its folders.
    std::string name = _applicationName.empty() ? program_invocation_short_name : _applicationName;
    std::string folder = name + "/";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the home folder is used instead.
    if (dataHome && isAbsolute(dataHome)) return withSeparator(dataHome) + folder;
    const char* home = std::getenv("HOME");
    // With HOME set to "/data" and the name "game" this gives "/data/.local/share/game/"; with
    // HOME unset or empty the base is "/tmp/".
    return withSeparator(home && *home ? home : "/tmp") + ".local/share/" + folder;
}

void FileUtils::setWritablePath(const std::string& path)
{
    _writablePath = withSeparator(path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) return "";
    if (isAbsolute(filename)) return isRegularFile(filename) ? filename : "";
    for (const std::string& searchPath : _searchPaths) {
        // With the root "Resources/", the search path "maps" and the file "a.tmx", the candidate
        // is "Resources/maps/a.tmx". The first regular file found wins, so earlier search paths
        // hide later ones and the root.
        std::string folder = withSeparator(isAbsolute(searchPath) ? searchPath : _resourceRoot + searchPath);
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = _resourceRoot + filename;
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::readFile(const std::string& filename, std::string& contents) const
{
    contents.clear();
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return false;
    std::string error;
    switch (readWholeFile(path, contents, error)) {
    case ReadStatus::Ok: return true;
    // The file can vanish between the lookup and the read; that is treated like a name that was
    // not found.
    case ReadStatus::Missing: return false;
    case ReadStatus::Failed: break;
    }
    log("FileUtils: cannot read %s: %s", path.c_str(), error.c_str());
    return false;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string contents;
    // The result can be ignored because readFile leaves the contents empty on failure.
    readFile(filename, contents);
    return contents;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string contents;
    readFile(filename, contents);
    return std::vector<unsigned char>(contents.begin(), contents.end());
}

Value FileUtils::readPropertyList(const std::string& filename, Value::Type rootType) const
{
    std::string contents;
    // readFile has already logged an unreadable file, so nothing is added here.
    if (!readFile(filename, contents)) return Value();
    Value root;
    std::string error;
    if (!PropertyList::parse(contents, root, error)) {
        log("FileUtils: %s is not a valid property list: %s", fullPathForFilename(filename).c_str(), error.c_str());
        return Value();
    }
    if (root.getType() != rootType) {
        // The two callers ask for Map or Vector, so anything but Map is worded as an array.
        const char* expected = rootType == Value::Type::Map ? "a dictionary" : "an array";
        log("FileUtils: %s holds %s at its root where %s was expected", fullPathForFilename(filename).c_str(),
            PropertyList::describeKind(root), expected);
        return Value();
    }
    return root;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    Value root = readPropertyList(filename, Value::Type::Map);
    // The root is a local about to be destroyed, so its map is moved out rather than copied.
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const
{
    Value root = readPropertyList(filename, Value::Type::Vector);
    return std::move(root.asValueVector());
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) const
{
    std::string error;
    if (writeFileAtomically(fullPath, PropertyList::toXml(dict), error)) return true;
    log("FileUtils: cannot write %s: %s", fullPath.c_str(), error.c_str());
    return false;
}

} // namespace engine
