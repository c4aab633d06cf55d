/*
 * Checks the command-line parser from both sides: which values end up in the options, and which
 * text comes back when an argument is refused. parseOptions takes the arguments without the
 * program's name, fills an Options object and an error string, and answers whether it succeeded.
 * The refused command lines are a table run through one parameterized test, which compares the
 * whole message, so rewording a message in the parser means changing the table too. The accepted
 * ones are an empty command line and one that sets many options together.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using desktop::Options;

// One command line that must be refused, with the complete message expected for it.
struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown as its command
// line instead of as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os)
{
    for (const std::string& arg : c.args) *os << arg << ' ';
}

class BadOptionsTest : public ::testing::TestWithParam<BadCase> {};

// The numeric cases sit just outside the limits (level 0 and 11, stage 61, tile-map stage 0 and
// 601, flags 10) or carry trailing text: "12abc" must not be read as 12. An option at the end of
// the line and an empty string both count as a missing value. The bad --physics-debug values come
// with --tilemap-stage 1, so that the complaint is about the value; the last case has a good
// value, 3, and fails because the tile-map stage is absent.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOptionsTest,
    ::testing::Values(BadCase{{"--frame", "0x10"}, "--frame wants WxH in pixels, such as 640x1136, not '0x10'"},
                      BadCase{{"--frame", "640"}, "--frame wants WxH in pixels, such as 640x1136, not '640'"},
                      BadCase{{"--frame", "640x1136x2"},
                              "--frame wants WxH in pixels, such as 640x1136, not '640x1136x2'"},
                      BadCase{{"--lang", "fr"}, "--lang wants ja or en, not 'fr'"},
                      BadCase{{"--frames", "-1"}, "--frames wants a positive number, not '-1'"},
                      BadCase{{"--stage", "0-1"}, "--stage wants a level from 1 to 10 and a stage from 1 to 60, such "
                                                  "as 1-1, not '0-1'"},
                      BadCase{{"--stage", "11-1"}, "--stage wants a level from 1 to 10 and a stage from 1 to 60, such "
                                                   "as 1-1, not '11-1'"},
                      BadCase{{"--stage", "1-61"}, "--stage wants a level from 1 to 10 and a stage from 1 to 60, such "
                                                   "as 1-1, not '1-61'"},
                      BadCase{{"--stage", "1-1x"}, "--stage wants a level from 1 to 10 and a stage from 1 to 60, such "
                                                   "as 1-1, not '1-1x'"},
                      BadCase{{"--frames", "12abc"}, "--frames wants a positive number, not '12abc'"},
                      BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"},
                      BadCase{{"--headless", "--script"}, "--script wants a value"},
                      BadCase{{"--writable", ""}, "--writable wants a value"},
                      BadCase{{"--tilemap-stage", "0"}, "--tilemap-stage wants a stage from 1 to 600, not '0'"},
                      BadCase{{"--tilemap-stage", "601"}, "--tilemap-stage wants a stage from 1 to 600, not '601'"},
                      BadCase{{"--tilemap-stage", "7x"}, "--tilemap-stage wants a stage from 1 to 600, not '7x'"},
                      BadCase{{"--tilemap-stage"}, "--tilemap-stage wants a value"},
                      BadCase{{"--tilemap-stage", "1", "--physics-debug", "10"},
                              "--physics-debug wants flags from 0 to 9, not '10'"},
                      BadCase{{"--tilemap-stage", "1", "--physics-debug", "x"},
                              "--physics-debug wants flags from 0 to 9, not 'x'"},
                      BadCase{{"--physics-debug", "3"},
                              "--physics-debug draws over a tile-map stage: give --tilemap-stage N too"}));

TEST_P(BadOptionsTest, NamesTheBadOptionOrValue)
{
    Options options;
    std::string error;
    EXPECT_FALSE(desktop::parseOptions(GetParam().args, options, error));
    EXPECT_EQ(error, GetParam().error);
}

// The unset optionals must stay empty rather than hold a default, so that a caller can tell "not
// given" from a given value.
TEST(OptionsTest, DefaultsWithoutArguments)
{
    Options options;
    std::string error;
    ASSERT_TRUE(desktop::parseOptions({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frame, engine::Size(640, 1136));
    EXPECT_EQ(options.frames, 0);
    EXPECT_FALSE(options.language.has_value());
    EXPECT_TRUE(options.writable.empty());
    EXPECT_TRUE(options.script.empty());
    EXPECT_FALSE(options.stage.has_value());
    EXPECT_FALSE(options.noJava);
    EXPECT_FALSE(options.physicsDebug.has_value());
}

// Uses the highest values the error messages allow, 10-60 and 600, so a limit that is one too low
// fails here.
TEST(OptionsTest, ReadsEveryOption)
{
    Options options;
    std::string error;
    ASSERT_TRUE(desktop::parseOptions({"--headless", "--frame", "1080x1920", "--frames", "300", "--screenshot",
                                       "out/last.png", "--lang", "ja", "--writable", "/tmp/zupo-data", "--script",
                                       "route.txt", "--stage", "10-60", "--no-java", "--tilemap-stage", "600",
                                       "--physics-debug", "3", "--convert-tilemaps", "--draw-every-frame"},
                                      options, error))
        << error;
    EXPECT_TRUE(options.drawEveryFrame);
    EXPECT_EQ(options.tileMapStage, 600);
    // Comparing an optional with a plain value is also false when the optional is empty, so these
    // checks cover presence and value at once.
    EXPECT_EQ(options.physicsDebug, 3);
    EXPECT_TRUE(options.convertTileMaps);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frame, engine::Size(1080, 1920));
    EXPECT_EQ(options.frames, 300);
    EXPECT_EQ(options.screenshot, "out/last.png");
    EXPECT_EQ(options.language, engine::LanguageType::Japanese);
    EXPECT_EQ(options.writable, "/tmp/zupo-data");
    EXPECT_EQ(options.script, "route.txt");
    EXPECT_EQ(options.stage, std::make_pair(10, 60));
    EXPECT_TRUE(options.noJava);

    // Parses into the same object, which still holds Japanese, so English can only come from this
    // second call.
    ASSERT_TRUE(desktop::parseOptions({"--lang", "en"}, options, error));
    EXPECT_EQ(options.language, engine::LanguageType::English);
}

} // namespace
