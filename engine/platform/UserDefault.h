#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string>

namespace engine {

/// The persistent key-value store: one property list, "UserDefault.plist", in the writable folder.
///
/// A set changes memory at once and reads see it; `flush()` writes the whole store to its file atomically, so a
/// crash at any moment leaves the file as it was before the flush or as after it. The director flushes when it
/// ends cleanly. A value stored under another kind is converted on read by the rules of `Value`. A store file
/// that cannot be read or parsed is moved aside (a ".corrupt-" name with a time stamp), logged, and the store
/// starts empty; when it cannot even be moved aside the store never writes over it. Opening removes the temporary
/// files of flushes that a crash cut short, so at most the one of the last flush can be left.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.plist";

    /// The store, opened from the writable folder on first use.
    static UserDefault* getInstance();
    /// Whether the store is open now (without opening it).
    static bool hasInstance();
    /// Closes the store without flushing: what was not flushed is lost, as when the process is killed. The next
    /// `getInstance()` opens the file again.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    /// A stored integer wider than 32 bits reads as its low 32 bits, sign-extended.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    /// A text holding U+0000 is refused with a log line (the file could not give it back whole).
    void setStringForKey(const std::string& key, const std::string& value);

    /// Writes the whole store to its file. A failed write is logged and keeps both the values in memory and the
    /// old file.
    void flush();

    /// How many flushes were asked for since the store was opened.
    std::size_t getFlushCount() const { return _flushCount; }
    const std::string& getFilePath() const { return _filePath; }

private:
    explicit UserDefault(std::string filePath);
    void load();
    /// Removes the temporary files that flushes killed midway left beside the store.
    void removeStaleTemporaryFiles() const;
    void moveAside(const std::string& reason);
    const Value* find(const std::string& key) const;

    std::string _filePath;
    ValueMap _values;
    std::size_t _flushCount = 0;
    /// Set when an unreadable file could not be moved aside: writing would destroy its only copy.
    bool _writeBlocked = false;
};

} // namespace engine
