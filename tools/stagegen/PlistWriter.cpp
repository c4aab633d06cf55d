/*
 * Builds the property list text in memory and saves a set of files in two passes: all temporaries
 * are written first, then renamed in the order of the list. A failure in either pass fills error,
 * removes the leftover temporaries and ends the run.
 */
#include "PlistWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Works character by character, so the ampersand of an entity just added is not escaped a second
// time.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string PlistWriter::toXml(const Arrays& arrays)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<array>\n";
    for (const auto& strings : arrays) {
        // An empty array still gets an element, because a stage is found by its index in the root
        // array.
        if (strings.empty()) {
            xml += "\t<array/>\n";
            continue;
        }
        xml += "\t<array>\n";
        for (const std::string& text : strings) {
            xml += "\t\t<string>" + escaped(text) + "</string>\n";
        }
        xml += "\t</array>\n";
    }
    xml += "</array>\n</plist>\n";
    return xml;
}

bool PlistWriter::writeAll(const std::vector<std::pair<std::string, Arrays>>& files, std::string& error)
{
    std::vector<std::string> written;
    auto discard = [&]() {
        for (const std::string& temporary : written) {
            std::remove(temporary.c_str());
        }
    };
    for (const auto& [path, arrays] : files) {
        const std::string temporary = path + ".tmp";
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            written.push_back(temporary);
            out << toXml(arrays);
            // Closing flushes the buffer, so a write that fails only then is still caught by the
            // check below.
            out.close();
        }
        if (!out) {
            // The message is built before discard, as removing files may change errno.
            error = "cannot write " + temporary + ": " + std::strerror(errno);
            discard();
            return false;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        // Entry i of written belongs to files[i], since the first pass returns at its first
        // failure.
        if (std::rename(written[i].c_str(), files[i].first.c_str()) != 0) {
            error = "cannot replace " + files[i].first + ": " + std::strerror(errno);
            discard();
            return false;
        }
    }
    return true;
}
