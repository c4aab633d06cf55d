/*
 * Keeps key-value settings in memory and stores them as one XML property list. The file is read
 * when getInstance creates the store; after that, getters and setters work on the `_values` map
 * alone, and a change reaches the disk only through flush. A file that cannot be used is renamed
 * out of the way and the store starts empty. If even the rename fails, `_writeBlocked` keeps flush
 * from replacing that file.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <unistd.h>
#include <sys/stat.h>

namespace engine {

namespace {

// Null until the first getInstance and again after destroyInstance, which makes pointers handed
// out earlier invalid.
UserDefault* s_userDefault = nullptr;

bool pathExists(const std::string& path)
{
    struct stat info;
    // lstat does not follow symbolic links, so a link whose target is gone still counts as
    // existing.
    return ::lstat(path.c_str(), &info) == 0;
}

// The low 32 bits of an integer, whatever width and kind the file stored it with.
int lowBits32(const Value& value)
{
    // Wraps instead of clamping: unsigned 4294967295 gives -1, and the double 4294967301, which is
    // 2^32 + 5, gives 5.
    switch (value.getType()) {
    case Value::Type::Unsigned: return static_cast<int>(value.asUnsignedInt());
    case Value::Type::Float:
    case Value::Type::Double: {
        double d = value.asDouble();
        // Converting a double outside the 64-bit range is undefined, so such values, infinities
        // and NaN give 0. The bound lies just below 2^63, about 9.22e18.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
        return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(d)));
    }
    default: return value.asInt();
    }
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    if (!s_userDefault) {
        // Folder and name are joined without a separator, so the writable path has to end in one.
        s_userDefault = new UserDefault(FileUtils::getInstance()->getWritablePath() + kFileName);
        s_userDefault->load();
    }
    return s_userDefault;
}

bool UserDefault::hasInstance()
{
    return s_userDefault != nullptr;
}

void UserDefault::destroyInstance()
{
    delete s_userDefault;
    s_userDefault = nullptr;
}

UserDefault::UserDefault(std::string filePath) : _filePath(std::move(filePath)) {}

// Each early return leaves `_values` empty, so getters then answer with their defaults.
void UserDefault::load()
{
    removeStaleTemporaryFiles();
    std::string contents;
    std::string error;
    switch (readWholeFile(_filePath, contents, error)) {
    case ReadStatus::Missing:
        // A missing file is the normal first start and passes silently. Something else under that
        // name, such as a directory, would stand in the way of a later flush and is moved.
        if (pathExists(_filePath)) moveAside("it is not a regular file");
        return;
    case ReadStatus::Failed: moveAside(error); return;
    case ReadStatus::Ok: break;
    }
    Value root;
    if (!PropertyList::parse(contents, root, error)) {
        moveAside(error);
        return;
    }
    if (root.getType() != Value::Type::Map) {
        moveAside(std::string("its root is ") + PropertyList::describeKind(root) + ", not a dictionary");
        return;
    }
    _values = std::move(root.asValueMap());
}

void UserDefault::removeStaleTemporaryFiles() const
{
    // Only one process writes the store, so any temporary file of it found on opening is left by a killed flush.
    const std::size_t slash = _filePath.find_last_of('/');
    // The slash stays with the folder, so a file directly under the root gives "/" and not an
    // empty name.
    const std::string folder = slash == std::string::npos ? "." : _filePath.substr(0, slash + 1);
    const std::string prefix = _filePath.substr(slash == std::string::npos ? 0 : slash + 1) + kTemporaryFileInfix;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        // Exactly six characters must follow the prefix; longer or shorter names that begin the
        // same way are left alone.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + (folder.back() == '/' ? "" : "/") + name;
        if (::unlink(path.c_str()) != 0) {
            log("UserDefault: cannot remove the stale temporary file %s (%s)", path.c_str(), std::strerror(errno));
        }
    }
    ::closedir(entries);
}

void UserDefault::moveAside(const std::string& reason)
{
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc;
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = _filePath + ".corrupt-" + stamp;
    // The stamp is only exact to the second and rename would replace an existing file, so a taken
    // name gets -1, then -2 and so on.
    for (int n = 1; pathExists(aside); ++n) aside = _filePath + ".corrupt-" + stamp + "-" + std::to_string(n);

    if (std::rename(_filePath.c_str(), aside.c_str()) == 0) {
        log("UserDefault: %s cannot be read (%s); moved aside to %s, the store starts empty", _filePath.c_str(),
            reason.c_str(), aside.c_str());
        return;
    }
    // Set after the rename failed, so the file is still in place; flush tests this before it
    // writes.
    _writeBlocked = true;
    log("UserDefault: %s cannot be read (%s) nor moved aside (%s); the store starts empty and will not write over it",
        _filePath.c_str(), reason.c_str(), std::strerror(errno));
}

// Null means the key is absent, which lets the getters tell a stored false or 0 from a missing
// entry. The pointer leads into `_values`, so it should be used before the map changes.
const Value* UserDefault::find(const std::string& key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const Value* value = find(key);
    return value ? lowBits32(*value) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const
{
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const
{
    const Value* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    _values[key] = Value(value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    _values[key] = Value(value);
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    _values[key] = Value(value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    _values[key] = Value(value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    // A property list cannot hold U+0000: the text would come back cut at it.
    if (value.find('\0') != std::string::npos) {
        log("UserDefault: refused to store a text holding U+0000 under \"%s\"", key.c_str());
        return;
    }
    _values[key] = Value(value);
}

void UserDefault::flush()
{
    // Raised before the block test, so it counts calls, including those that write nothing.
    ++_flushCount;
    if (_writeBlocked) {
        log("UserDefault: not writing %s: the unreadable file there is its only copy", _filePath.c_str());
        return;
    }
    std::string error;
    // The whole map is written each time, so after a failure the next flush covers the same
    // changes again.
    if (!writeFileAtomically(_filePath, PropertyList::toXml(_values), error)) {
        log("UserDefault: flush to %s failed (%s); the values stay in memory", _filePath.c_str(), error.c_str());
    }
}

} // namespace engine
