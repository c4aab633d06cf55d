#pragma once

#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace engine {

/// Finds the game's files and reads them; writes property lists.
///
/// A relative name (it may hold folders, "maps/stage_001.tmx") is looked up in each search path in order, then
/// directly under the resource root; an absolute name is used as it is. A name that resolves to nothing reads as
/// empty data without a message, and the caller decides what to do. A file that exists but cannot be read or
/// parsed also reads as empty data, with one log line that names it and says what is wrong.
class FileUtils {
public:
    /// The file utilities of the process, made on first use.
    static FileUtils* getInstance();
    /// Forgets search paths, resource root and writable folder; the next `getInstance()` starts from the defaults.
    static void destroyInstance();

    /// Replaces the search paths. A relative search path lies under the resource root.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    /// The folder that holds the search paths (default: the source tree's Resources/ folder). Kept with a
    /// trailing separator.
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    /// The program's name, which names its default writable folder (default: the name the program was run by).
    void setApplicationName(const std::string& name);
    /// The folder the game writes into, ending with a separator. The default, $XDG_DATA_HOME/<application name>/
    /// (or ~/.local/share/<application name>/), is created when first asked for; a folder set here must exist.
    const std::string& getWritablePath();
    /// Sets the writable folder (a separator is added when missing); an empty path goes back to the default.
    void setWritablePath(const std::string& path);

    /// The full path of the file `filename` names, or "" when it resolves to no regular file.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    /// The whole file as text; "" when it is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    /// The whole file as bytes; empty when it is missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    /// A property list (XML or binary) whose root is a dictionary; empty when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    /// A property list (XML or binary) whose root is an array; empty when missing or malformed.
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    /// Writes `dict` as an XML property list at `fullPath`, atomically: when the write fails (logged) the old
    /// file stays as it was.
    bool writeToFile(const ValueMap& dict, const std::string& fullPath) const;

private:
    FileUtils();

    /// Reads and parses the property list `filename` names; Null when missing, malformed or of another root kind.
    Value readPropertyList(const std::string& filename, Value::Type rootType) const;
    std::string defaultWritablePath() const;
    /// The file's contents; false when it is missing (silently) or unreadable (logged).
    bool readFile(const std::string& filename, std::string& contents) const;

    std::vector<std::string> _searchPaths;
    std::string _resourceRoot;
    std::string _writablePath;
    std::string _applicationName;
};

} // namespace engine
