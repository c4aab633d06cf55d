/*
 * Gives a fuzz target a temporary folder of its own and the steps around one input: write it as a
 * file, release what the reader left, or abort. The first call of inputFolder() creates the folder
 * and also points the engine's file lookup at it.
 */
#include "fuzz/FuzzInput.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

std::string makeInputFolder()
{
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/zupo-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so from here on pattern holds the real path.
    if (!::mkdtemp(pattern.data())) fail("cannot create a folder under " + pattern);
    // Runs on a normal exit only. fail() aborts, which skips it and leaves the folder behind.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(inputFolder(), ignored);
    });
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::getInstance()->setResourceRoot(pattern);
    engine::FileUtils::getInstance()->setSearchPaths({});
    return pattern + "/";
}

} // namespace

const std::string& inputFolder()
{
    // Never destroyed, so the removal at exit can still read it.
    static const std::string* folder = new std::string(makeInputFolder());
    return *folder;
}

std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = inputFolder() + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. Truncating keeps the tail of a longer earlier input out.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

void endInput()
{
    engine::AutoreleasePool::getInstance().clear();
}

void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
