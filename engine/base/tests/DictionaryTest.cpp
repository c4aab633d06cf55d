/*
 * Tests the reference-counted text, array and dictionary objects: formatting, ownership, refusal
 * of null, and writing a nested dictionary as a property list. Created objects belong to the
 * autorelease pool, so the tests drain it by hand where they need to see which references remain.
 * The last test goes through a real file and compares what is read back with plain values.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A Ref that is none of the three kinds the writer knows.
class Other : public Ref {};

TEST(StringTest, CreateWithFormat)
{
    EXPECT_EQ(String::createWithFormat("%d,%d,%d,%d,%d,%d", 3, 5, 0, 2, 2, 0)->getString(), "3,5,0,2,2,0");
    // %03d pads with zeros to three digits, so 7 gives "007".
    EXPECT_EQ(String::createWithFormat("Item_%03d", 7)->getString(), "Item_007");
    EXPECT_STREQ(String::create("ツイート")->getCString(), "ツイート");
    EXPECT_EQ(String::createWithFormat("%s", "")->getString(), "");
    AutoreleasePool::getInstance().clear();
}

TEST(DictionaryTest, HoldsItsObjectsWhileItLives)
{
    Dictionary* dictionary = Dictionary::create();
    // Without this reference the dictionary would be deleted by the drain below.
    dictionary->retain();
    String* first = String::create("first");
    first->retain();
    dictionary->setObject(first, "k");
    dictionary->setObject(String::create("second"), "k"); // replaces and releases the first
    AutoreleasePool::getInstance().clear();
    // `first` had three references: the pool's, the test's and the dictionary's. Replacing it took
    // one and the drain another, which leaves the test's own.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    ASSERT_NE(dictionary->objectForKey("k"), nullptr);
    EXPECT_EQ(static_cast<String*>(dictionary->objectForKey("k"))->getString(), "second");
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
    EXPECT_EQ(dictionary->count(), 1u);
    EXPECT_EQ(dictionary->allKeys(), std::vector<std::string>{"k"});
    dictionary->release();
}

TEST(DictionaryTest, NullObjectsAreRefused)
{
    testing::LogCapture logs;
    Dictionary* dictionary = Dictionary::create();
    Array* array = Array::create();
    dictionary->setObject(nullptr, "k");
    array->addObject(nullptr);
    EXPECT_EQ(dictionary->count(), 0u);
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->getObjectAtIndex(0), nullptr);
    // One line for each refused object; reading index 0 of the empty array returns null and adds
    // none.
    EXPECT_EQ(logs.lines().size(), 2u);
    AutoreleasePool::getInstance().clear();
}

TEST(DictionaryTest, WritesAPropertyListOfStringsArraysAndDictionaries)
{
    testing::Harness harness;
    testing::LogCapture logs;
    Dictionary* solveList = Dictionary::create();
    for (int n = 1; n <= 2; ++n) {
        Array* lines = Array::create();
        lines->addObject(String::createWithFormat("%d,%d,%d,%d,%d,%d", 3, 5, 0, 2, 2, 0));
        lines->addObject(String::createWithFormat("%d,%d,%d,%d,%d,%d", 1, 2, 1, 1, 3, n));
        // `lines` is stored under "Item_001" and then "Item_002", and the sixth number of its
        // second text follows `n`.
        solveList->setObject(lines, String::createWithFormat("Item_%03d", n)->getString());
    }
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("v"), "k");
    inner->setObject(new Other(), "other");
    // `new` left the creator's reference with the test. Handing it to the pool after the
    // dictionary has retained the object avoids a leak.
    inner->objectForKey("other")->autorelease();
    solveList->setObject(inner, "inner");

    std::string path = harness.writablePath() + "mode_tilemap.plist";
    ASSERT_TRUE(FileUtils::getInstance()->writeToFile(solveList->toValueMap(), path));
    ValueMap expected{
        {"Item_001", Value(ValueVector{Value("3,5,0,2,2,0"), Value("1,2,1,1,3,1")})},
        {"Item_002", Value(ValueVector{Value("3,5,0,2,2,0"), Value("1,2,1,1,3,2")})},
        {"inner", Value(ValueMap{{"k", Value("v")}})},
    };
    // "other" is absent from the expected map because an object of an unknown kind is skipped with
    // a log line, while the rest of the dictionary is still written.
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(path), expected);
    EXPECT_EQ(logs.lines(), std::vector<std::string>{
                                "Dictionary: the object at key \"other\" is not a String, an Array or a Dictionary; it is left out"});
}

} // namespace
} // namespace engine
