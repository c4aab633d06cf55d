/*
 * Exercises file lookup, reading and writing against a temporary folder that stands as the
 * resource root. The fixture gives each test a fresh FileUtils singleton, since search paths, root
 * and writable path are state kept in it. Tests put files in the folder, ask for them by short
 * name, and compare the result with the full path or contents. Captured log lines tell the silent
 * failures, such as a missing file, from those that must be reported with the path.
 */
#include "engine/platform/FileUtils.h"

#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno> // program_invocation_short_name
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace engine {
namespace {

const std::string kStagePlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<array>
  <array><string>3,5,0,2,2</string><string>0,0,1,1,2</string></array>
</array>
</plist>
)";

const std::string kBodyPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>metadata</key><dict><key>ptm_ratio</key><real>32</real></dict>
</dict>
</plist>
)";

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An instance left by earlier code would bring its own search paths and writable path, so
        // it is dropped before a new one is made.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setResourceRoot(root.path());
    }
    // Runs before the fixture's members are destroyed, so the singleton is gone before the folder
    // it points to.
    void TearDown() override { FileUtils::destroyInstance(); }

    testing::TempFolder root;
    FileUtils* files = nullptr;
    testing::LogCapture logs;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    root.writeFile("images/both.png", "images");
    root.writeFile("data/both.png", "data");
    root.writeFile("data/only_data.plist", "x");
    root.writeFile("top.json", "x");
    root.writeFile("data/maps/stage_001.tmx", "map");
    // No "particle", "fonts" or "sounds" folder exists here, so lookup also has to pass over
    // search paths that are absent.
    files->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});

    // The file is in both "images" and "data"; "images" stands earlier in the list and wins.
    EXPECT_EQ(files->fullPathForFilename("both.png"), root.path() + "images/both.png");
    EXPECT_EQ(files->fullPathForFilename("only_data.plist"), root.path() + "data/only_data.plist");
    // Found in none of the search paths, so the root itself is tried last.
    EXPECT_EQ(files->fullPathForFilename("top.json"), root.path() + "top.json");
    // A name may carry folders of its own, which are appended to the search path: "data" and
    // "maps/stage_001.tmx".
    EXPECT_EQ(files->fullPathForFilename("maps/stage_001.tmx"), root.path() + "data/maps/stage_001.tmx");
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_TRUE(files->isFileExist("both.png"));
    EXPECT_FALSE(files->isFileExist("missing.png"));

    // A new list replaces the old one.
    files->setSearchPaths({"data"});
    EXPECT_EQ(files->fullPathForFilename("both.png"), root.path() + "data/both.png");
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{"data"});
}

TEST_F(FileUtilsTest, AbsoluteNamesAndFoldersAreNotSearched)
{
    std::string absolute = root.writeFile("elsewhere/file.txt", "x");
    root.writeFile("data/sub/inner.txt", "x");
    files->setSearchPaths({"data"});
    // An absolute name comes back unchanged when the file exists and as an empty string when it
    // does not, with no search path put before it.
    EXPECT_EQ(files->fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files->fullPathForFilename(root.path() + "nothing.txt"), "");
    EXPECT_EQ(files->fullPathForFilename("sub"), ""); // a folder is not a file
}

TEST_F(FileUtilsTest, ResourceRootAndWritablePathEndWithASeparator)
{
    files->setResourceRoot("/some/root");
    // Callers append names directly to these paths, so the separator is added when the given path
    // lacks one.
    EXPECT_EQ(files->getResourceRoot(), "/some/root/");
    files->setWritablePath(root.path() + "save");
    EXPECT_EQ(files->getWritablePath(), root.path() + "save/");
}

TEST_F(FileUtilsTest, TheDefaultWritableFolderIsNamedByTheProgramAndMadeWhenFirstAskedFor)
{
    setenv("XDG_DATA_HOME", root.path().c_str(), 1);
    // With no application name set, the folder takes the short name of the running program, which
    // glibc supplies in this variable.
    EXPECT_EQ(files->getWritablePath(), root.path() + program_invocation_short_name + "/");

    // Starts over with a new instance so that the name is set before the writable path is first
    // asked for.
    FileUtils::destroyInstance();
    files = FileUtils::getInstance();
    files->setApplicationName("puzzle");
    EXPECT_EQ(files->getWritablePath(), root.path() + "puzzle/");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() + "puzzle"));
    // The environment outlives the test, so the variable is removed for the tests that follow in
    // the same process.
    unsetenv("XDG_DATA_HOME");
}

TEST_F(FileUtilsTest, ReadsTextAndBytes)
{
    root.writeFile("language_code.json", "{\"hint_frame\":\"hint_frame%s\"}");
    // The explicit length keeps the bytes after the NUL; built from the bare literal, the string
    // would end after "a".
    root.writeFile("raw.bin", std::string("a\0b\xff", 4));
    EXPECT_EQ(files->getStringFromFile("language_code.json"), "{\"hint_frame\":\"hint_frame%s\"}");
    EXPECT_EQ(files->getDataFromFile("raw.bin"), (std::vector<unsigned char>{'a', 0, 'b', 0xff}));
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmptySilently)
{
    EXPECT_EQ(files->getStringFromFile("missing.json"), "");
    EXPECT_TRUE(files->getDataFromFile("missing.bin").empty());
    EXPECT_TRUE(files->getValueVectorFromFile("mode_easy_reorder.plist").empty());
    EXPECT_TRUE(files->getValueMapFromFile("main_player_body.plist").empty());
    // A missing file is an ordinary case for all four readers, unlike one that exists but cannot
    // be used, which logs a line.
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(FileUtilsTest, ReadsPropertyListsByRootKind)
{
    root.writeFile("stages.plist", kStagePlist);
    root.writeFile("body.plist", kBodyPlist);
    ValueVector stages = files->getValueVectorFromFile("stages.plist");
    ASSERT_EQ(stages.size(), 1u);
    // The root array holds one inner array, so the outer size is 1 and both strings sit one level
    // down.
    EXPECT_EQ(stages[0], Value(ValueVector{Value("3,5,0,2,2"), Value("0,0,1,1,2")}));
    ValueMap body = files->getValueMapFromFile("body.plist");
    EXPECT_EQ(body["metadata"].asValueMap().at("ptm_ratio").asFloat(), 32.0f);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(FileUtilsTest, WrongRootKindReadsAsEmptyWithOneLine)
{
    std::string stages = root.writeFile("stages.plist", kStagePlist);
    std::string body = root.writeFile("body.plist", kBodyPlist);
    // Both documents are well formed; the mismatch between the root and the reader called is the
    // failure.
    EXPECT_TRUE(files->getValueMapFromFile("stages.plist").empty());
    EXPECT_TRUE(files->getValueVectorFromFile("body.plist").empty());
    ASSERT_EQ(logs.lines().size(), 2u);
    // The line gives the full path, although the reader was given the short name.
    EXPECT_EQ(logs.lines()[0], "FileUtils: " + stages + " holds an array at its root where a dictionary was expected");
    EXPECT_EQ(logs.lines()[1], "FileUtils: " + body + " holds a dictionary at its root where an array was expected");
}

TEST_F(FileUtilsTest, MalformedPropertyListsReadAsEmptyWithOneLineNamingTheFile)
{
    // One case has no content, one stops halfway through the document, and one is well-formed XML
    // whose key lacks a value.
    const std::pair<const char*, std::string> documents[] = {
        {"empty.plist", ""},
        {"truncated.plist", kStagePlist.substr(0, kStagePlist.size() / 2)},
        {"keyless.plist", "<plist><dict><key>a</key></dict></plist>"},
    };
    for (const auto& [name, contents] : documents) {
        // Cleared for each document so that the count below covers this read alone.
        logs.clear();
        std::string path = root.writeFile(name, contents);
        EXPECT_TRUE(files->getValueMapFromFile(name).empty()) << name;
        ASSERT_EQ(logs.lines().size(), 1u) << name;
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the parser's own reason open.
        EXPECT_EQ(logs.lines()[0].rfind("FileUtils: " + path + " is not a valid property list: ", 0), 0u)
            << logs.lines()[0];
    }
}

TEST_F(FileUtilsTest, WritesPropertyListsAtomically)
{
    std::string path = root.path() + "mode_tilemap.plist";
    ValueMap first{{"Item_001", Value(ValueVector{Value("3,5,0,2,2,0")})}};
    ASSERT_TRUE(files->writeToFile(first, path));
    EXPECT_EQ(files->getValueMapFromFile(path), first);

    ValueMap second{{"Item_002", Value(ValueVector{})}};
    ASSERT_TRUE(files->writeToFile(second, path));
    // The whole map is compared, so nothing of the first document, such as "Item_001", may survive
    // the second write.
    EXPECT_EQ(files->getValueMapFromFile(path), second);

    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // A file put in place by a rename keeps the mode it had under its temporary name, so the mode
    // is checked on the final path. The mask drops the file type bits.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFileAndIsReported)
{
    std::string path = root.path() + "keep.plist";
    ValueMap old{{"k", Value("old")}};
    ASSERT_TRUE(files->writeToFile(old, path));
    // A folder in the way of the rename: the new data cannot replace it.
    std::string blocked = root.path() + "blocked.plist";
    // A rename cannot put a regular file over a folder, so this write fails at its last step,
    // after the data has been written.
    ASSERT_EQ(::mkdir(blocked.c_str(), 0755), 0);
    EXPECT_FALSE(files->writeToFile({{"k", Value("new")}}, blocked));
    // Here the parent folder does not exist, so the write fails earlier. Each of the two failures
    // logs one line.
    EXPECT_FALSE(files->writeToFile({{"k", Value("new")}}, root.path() + "no/such/folder/x.plist"));
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_NE(logs.lines()[0].find("cannot write " + blocked), std::string::npos) << logs.lines()[0];
    EXPECT_EQ(files->getValueMapFromFile(path), old);
    // No temporary file is left behind.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        (void)entry;
        ++entries;
    }
    // The two are "keep.plist" and the folder "blocked.plist"; a leftover temporary file would
    // make three.
    EXPECT_EQ(entries, 2u);
}

} // namespace
} // namespace engine
