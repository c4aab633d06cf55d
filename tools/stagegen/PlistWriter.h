#pragma once

#include <string>
#include <vector>

/// Writes property lists of the one shape the stage and hint files have: a root array of arrays of strings.
class PlistWriter {
public:
    using Arrays = std::vector<std::vector<std::string>>;

    /// The XML property list text of the arrays.
    static std::string toXml(const Arrays& arrays);
    /// Writes each file to a temporary file beside its path first and renames them into place only once every
    /// one was written, so a run that cannot write leaves the old files as they were.
    /// On failure gives false and names the file and the reason in error.
    static bool writeAll(const std::vector<std::pair<std::string, Arrays>>& files, std::string& error);
};
