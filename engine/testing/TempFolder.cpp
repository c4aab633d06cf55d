/*
 * Makes a uniquely named folder for a test, writes files into it and deletes the whole tree on
 * destruction.
 */
#include "engine/testing/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace testing {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed for " + pattern);
    _path = pattern + "/";
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::writeFile(const std::string& name, const std::string& contents) const
{
    std::filesystem::path full = std::filesystem::path(_path) / name;
    // Lets the name contain subfolders, as in "a/b.txt".
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << contents;
    if (!out) throw std::runtime_error("TempFolder: cannot write " + full.string());
    return full.string();
}

} // namespace testing
} // namespace engine
