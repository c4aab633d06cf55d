/*
 * Checks how texts and picture names are looked up in a JSON language table and completed with a
 * suffix for the device's language. The fixture writes a table of the test's choice into a
 * temporary folder, points the file utilities at it and drops the manager, so the next access
 * loads that table. Lookups are expected to answer with an empty string when the table or the key
 * is of no use. The last test leaves the fixture aside and reads the table that ships with the
 * game.
 */
#include "App/LanguageManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::LanguageType;

/// A harness in the given device language whose only resource is the language table `table`.
class LanguageManagerTest : public ::testing::Test {
protected:
    LanguageManagerTest() { LanguageManager::destroyInstance(); }
    ~LanguageManagerTest() override { LanguageManager::destroyInstance(); }

    // Can be called several times in one test, each time with a fresh platform, language and
    // table.
    void start(LanguageType language, const std::string& table)
    {
        engine::testing::Harness::Options options;
        options.language = language;
        harness.reset(); // its end tears down the platform, so it goes before the next one starts
        harness = std::make_unique<engine::testing::Harness>(options);
        // The table lies in "data" below the temporary root, and "data" is also the search path,
        // so the plain name language_code.json leads to it.
        resources.writeFile("data/language_code.json", table);
        engine::FileUtils::getInstance()->setResourceRoot(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({"data"});
        // Comes last: the manager takes its language when it is made, so one left from an earlier
        // start() would answer for the old settings.
        LanguageManager::destroyInstance();
    }

    static LanguageManager* manager() { return LanguageManager::getInstance(); }

    // Declared before the harness and so destroyed after it: the folder is there for as long as
    // the engine may read from it.
    engine::testing::TempFolder resources;
    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(LanguageManagerTest, TheSuffixFollowsTheDeviceLanguage)
{
    const char* table = R"({"popup_watch_video": "popup_watch_video%s", "hint_frame": "hint_frame%s"})";
    struct Case {
        LanguageType language;
        const char* suffix;
    };
    // Japanese has the bare suffix. French and Other stand for the languages without pictures of
    // their own, which fall back to the English ones.
    const Case cases[] = {
        {LanguageType::Japanese, ".png"},
        {LanguageType::English, "_en.png"},
        {LanguageType::French, "_en.png"},
        {LanguageType::Other, "_en.png"},
    };
    for (const Case& c : cases) {
        start(c.language, table);
        EXPECT_EQ(manager()->getCurrentLanguage(), c.language);
        EXPECT_EQ(manager()->getStaticSuffixByLanguage(), c.suffix);
        EXPECT_EQ(manager()->getStringThenFormat("popup_watch_video"), std::string("popup_watch_video") + c.suffix);
        EXPECT_EQ(manager()->getStringThenFormat("hint_frame"), std::string("hint_frame") + c.suffix);
    }
}

TEST_F(LanguageManagerTest, TheLanguageIsTakenOnceWhenTheManagerIsMade)
{
    start(LanguageType::Japanese, "{}");
    EXPECT_EQ(manager()->getCurrentLanguage(), LanguageType::Japanese);
    // Changes the device language after the manager exists. The language and the suffix must both
    // stay Japanese until a new manager is made.
    engine::Device::setCurrentLanguage(LanguageType::English);
    EXPECT_EQ(manager()->getCurrentLanguage(), LanguageType::Japanese);
    EXPECT_EQ(manager()->getStaticSuffixByLanguage(), ".png");
}

// The first %s is replaced by the suffix and %% becomes a single percent sign; whatever else looks
// like a conversion stays as text. So "a%sb%s" gives "a_en.pngb%s", and "%n", which printf would
// take as an order to write through a pointer, is simply copied.
TEST_F(LanguageManagerTest, PatternsAreFilledByTextNeverAsAPrintfFormat)
{
    start(LanguageType::English, R"({
        "plain": "no_suffix",
        "percent": "100%%_off%s",
        "number": "item%d%s",
        "two": "a%sb%s",
        "write": "%n%s",
        "trailing": "end%s%",
        "empty": ""
    })");
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "no_suffix"},
        {"percent", "100%_off_en.png"},
        {"number", "item%d_en.png"},
        {"two", "a_en.pngb%s"},
        {"write", "%n_en.png"},
        {"trailing", "end_en.png%"},
        {"empty", ""},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(manager()->getStringThenFormat(key), name) << key;
}

TEST_F(LanguageManagerTest, AMissingKeyOrAMemberThatIsNotTextAnswersEmpty)
{
    start(LanguageType::English, R"({"hint_frame": "hint_frame%s", "number": 5, "list": ["a%s"], "none": null})");
    // Covers an absent key, a number, an array, a null and the empty key; the first lookup must
    // not take the text inside the array either.
    for (const char* key : {"missing", "number", "list", "none", ""}) {
        EXPECT_EQ(manager()->getStringForKey(key), "") << key;
        EXPECT_EQ(manager()->getStringThenFormat(key), "") << key;
    }
    EXPECT_EQ(manager()->getStringForKey("hint_frame"), "hint_frame%s");
    EXPECT_EQ(LanguageManager::getString("hint_frame"), "hint_frame%s");
}

TEST_F(LanguageManagerTest, ABrokenOrMissingTableIsLoggedOnceAndAnswersEmpty)
{
    struct Case {
        std::string table;
        const char* reason;
    };
    // The byte offsets count from 0: the first table is 29 bytes long and breaks off at its end,
    // hence byte 29. In the last one the object adds a level to its 64 arrays, which makes 65, one
    // more than allowed.
    const Case cases[] = {
        {R"({"hint_frame": "hint_frame%s")", "Missing a comma or '}' after an object member. (byte 29)"},
        {"not json", "Invalid value. (byte 1)"},
        {"", "The document is empty. (byte 0)"},
        // Deep enough to run a recursive parser out of stack.
        {std::string(1000000, '['), "arrays and objects nested deeper than 64"},
        {R"({"a": )" + std::string(64, '[') + std::string(64, ']') + "}", "arrays and objects nested deeper than 64"},
    };
    for (const Case& c : cases) {
        // Shortens the name used in failure messages, as one of the tables is a million characters
        // long.
        const std::string name = c.table.substr(0, 40);
        start(LanguageType::English, c.table);
        // Capturing starts after start() and before the first use of the manager, so the lines
        // written while the table loads are caught and those of the setup are not.
        engine::testing::LogCapture logs;
        EXPECT_EQ(manager()->getStringThenFormat("hint_frame"), "") << name;
        EXPECT_EQ(manager()->getStringForKey("hint_frame"), "") << name;
        // A third access after two failed lookups: the log must still hold a single pair of lines,
        // so the broken table is not parsed again.
        manager();
        EXPECT_EQ(logs.lines(), (std::vector<std::string>{"Language file parsing error!",
                                                          std::string("LanguageManager: language_code.json: ") +
                                                              c.reason}))
            << name;
    }
}

// These tables are valid JSON, so nothing is logged, unlike for a broken one; there are just no
// members to find.
TEST_F(LanguageManagerTest, ATableWhoseRootIsNotAnObjectAnswersEmpty)
{
    for (const char* table : {R"(["hint_frame%s"])", R"("hint_frame%s")", "3"}) {
        start(LanguageType::English, table);
        engine::testing::LogCapture logs;
        EXPECT_EQ(manager()->getStringThenFormat("hint_frame"), "") << table;
        EXPECT_TRUE(logs.lines().empty()) << table;
    }
}

// Stands outside the fixture because it needs the game's own resources, so it drops the manager by
// hand before and after. In Japanese the expected name is the key plus ".png"; the name alone is
// compared, not whether such a file exists.
TEST(LanguageTableTest, TheShippedTableNamesAPictureForEveryKeyTheGameUses)
{
    engine::testing::Harness::Options options;
    options.language = LanguageType::Japanese;
    engine::testing::Harness harness(options);
    engine::FileUtils::getInstance()->setSearchPaths({"data"});
    LanguageManager::destroyInstance();
    for (const char* key : {"popup_use_hint", "hint_frame", "logic_bonus", "popup_select_level", "popup_watch_video",
                            "popup_coins_inform", "btn_items", "tutorial_text"}) {
        EXPECT_EQ(LanguageManager::getInstance()->getStringThenFormat(key), std::string(key) + ".png");
    }
    LanguageManager::destroyInstance();
}

} // namespace
