#pragma once

#include <string>

namespace engine {

/// What reading a whole file gave.
enum class ReadStatus {
    Ok,
    /// No regular file at the path.
    Missing,
    /// The file exists but could not be read; the error says why.
    Failed,
};

/// Reads the whole regular file at `path` into `contents`.
ReadStatus readWholeFile(const std::string& path, std::string& contents, std::string& error);

/// Whether `path` names a regular file (or a link to one).
bool isRegularFile(const std::string& path);

/// What `writeFileAtomically` adds to the path for its temporary file, before six random characters.
constexpr const char* kTemporaryFileInfix = ".tmp.";

/// Replaces the file at `path` with `contents` so that a crash at any moment leaves either the old file or the
/// new one: a temporary file in the same folder, written and fsynced, renamed over the old one, then the folder
/// fsynced. On failure the old file is untouched, the temporary file is removed and `error` says why.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error);

} // namespace engine
