/*
 * Checks that the plist text survives a round trip through the engine's own parser, and that
 * writing several files is all or nothing. The file tests work in a temporary folder and compare
 * contents before and after writeAll.
 */
#include "PlistWriter.h"

#include "engine/platform/PropertyList.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string contentsOf(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so the callers compare with text that
    // is not empty.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlistWriterTest, TheEngineReadsTheArraysBack)
{
    // Covers an ordinary array, an empty one, and characters that XML requires to be escaped.
    const PlistWriter::Arrays arrays{{"3,0,0,2,2", "0,2,1,1,3"}, {}, {"a&b<c>"}};
    engine::Value root;
    std::string error;
    ASSERT_TRUE(engine::PropertyList::parse(PlistWriter::toXml(arrays), root, error)) << error;
    ASSERT_EQ(root.getType(), engine::Value::Type::Vector);
    PlistWriter::Arrays read;
    for (const engine::Value& strings : root.asValueVector()) {
        ASSERT_EQ(strings.getType(), engine::Value::Type::Vector);
        // Added before the strings are read, so that an empty array still counts as an element.
        read.emplace_back();
        for (const engine::Value& text : strings.asValueVector()) {
            read.back().push_back(text.asString());
        }
    }
    EXPECT_EQ(read, arrays);
}

TEST(PlistWriterTest, AFileThatCannotBeWrittenLeavesEveryOldFileAsItWas)
{
    engine::testing::TempFolder folder;
    const std::string kept = folder.writeFile("kept.plist", "old");
    // The writable file comes first in the list, so a writer that replaced files one by one would
    // already have changed it when this one fails.
    const std::string unwritable = folder.path() + "no_such_folder/stages.plist";
    std::string error;
    EXPECT_FALSE(PlistWriter::writeAll({{kept, {{"1,2,3"}}}, {unwritable, {{"4,5,6"}}}}, error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;
    EXPECT_EQ(contentsOf(kept), "old");
    EXPECT_FALSE(std::filesystem::exists(kept + ".tmp"));
}

TEST(PlistWriterTest, WritesEveryFileWhenAllCanBeWritten)
{
    engine::testing::TempFolder folder;
    const std::string first = folder.writeFile("first.plist", "old");
    const std::string second = folder.path() + "second.plist";
    std::string error;
    ASSERT_TRUE(PlistWriter::writeAll({{first, {{"1"}}}, {second, {{"2"}}}}, error)) << error;
    // One file replaces old content and the other is new.
    EXPECT_EQ(contentsOf(first), PlistWriter::toXml({{"1"}}));
    EXPECT_EQ(contentsOf(second), PlistWriter::toXml({{"2"}}));
}

} // namespace
