// Checks the generated resource root against the assets the game asks for: the sheets it loads, every frame name
// in the one sheet it belongs to, the sizes the board geometry depends on, the textures, the language table,
// the sounds and the fonts. Names are resolved through the game's search paths, as the game finds them.

#include "engine/base/Value.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>
#include <png.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;

// A pixel area in a sheet's texture, measured from the top-left corner. x + w and y + h lie just
// outside it, so two areas that merely touch do not overlap.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Where allFrames() found a name: the sheet's plist name, spelled as in sheetNames, and the area
// inside that sheet's texture.
struct Frame {
    std::string sheet;
    Rect rect;
};

// What loadSheet() read from one plist. After a failed load the fields not yet reached keep their
// defaults, so width and height may be 0 and frames empty.
struct Sheet {
    // The name as written in sheetNames, including a folder such as "loading/". It is compared as
    // text with the sheet keys in expectedFrames(), so both spellings must agree.
    std::string plist;
    // The texture's full path, ready for libpng, which knows nothing of the search paths.
    std::string texturePath;
    int width = 0;
    int height = 0;
    // Keyed by frame name, so one sheet holds a name at most once; duplicates can only show up
    // between sheets.
    std::map<std::string, Rect> frames;
};

// The sheets loaded for the whole suite. A sheet added here also needs its names in
// expectedFrames(), or its frames are reported as never asked for.
const char* const sheetNames[] = {
    "main_gameimage.plist",  "main_gameimage2.plist",
    "main_gameimage3.plist", "main_language.plist",
    "title_gameimage.plist", "housead_image.plist",
    "help_gameimage.plist",  "ending_gameimage.plist",
    "tutorial_image.plist",  "loading/main_gameimage_loading.plist",
};

// Counts from 1 up to and including last, without zero padding: ("main_title_", ".png", 10) gives
// main_title_1.png to main_title_10.png. A last below 1 gives an empty list.
std::vector<std::string> numbered(const std::string& before, const std::string& after, int last)
{
    std::vector<std::string> names;
    for (int n = 1; n <= last; ++n) {
        names.push_back(before + std::to_string(n) + after);
    }
    return names;
}

// The language table as the game uses it: the value of a key with its "%s" replaced by the suffix.
std::string formatPattern(const std::string& pattern, const std::string& suffix)
{
    // Only the first "%s" is replaced: "a%s" with "_en.png" gives "a_en.png". A pattern without
    // one comes back unchanged, so both language suffixes would yield the same name and
    // expectedFrames() would report it as held twice.
    const size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.substr(0, at) + suffix + pattern.substr(at + 2);
}

// The numbered pictures: the formatted name cut at its last "." with "_<n>.png" appended.
std::string numberedPicture(const std::string& formatted, int n)
{
    // The number goes before the extension and after the language suffix: "a_en.png" with 2 gives
    // "a_en_2.png". A name without a dot is kept whole.
    const size_t dot = formatted.rfind('.');
    return (dot == std::string::npos ? formatted : formatted.substr(0, dot)) + "_" + std::to_string(n) + ".png";
}

// Collects the integers of a brace list in reading order: "{{2,4},{80,163}}" gives 2, 4, 80, 163.
// The nesting is not checked and empty text succeeds with no values, so callers must also check
// the count.
bool parseInts(const std::string& text, std::vector<int>& values)
{
    values.clear();
    std::string digits;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') {
            digits += c;
        } else if (!digits.empty()) {
            // A number is complete only when the character after it arrives, which is why it is
            // stored here and not while its digits are read.
            values.push_back(std::stoi(digits));
            digits.clear();
        } else if (c != '{' && c != '}' && c != ',' && c != ' ') {
            return false;
        }
    }
    // Digits left over mean the text stopped in the middle of a number, with no closing brace:
    // "{80,163}" passes, "80,163" does not.
    return digits.empty();
}

// Loads the sheets once and shares them between the tests, which only read them. The helpers are
// static because the suite-wide set-up runs before a test object exists.
class GeneratedAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The root and the search paths have to be set before the first loadSheet(), which
        // resolves its plist name through this same instance.
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(ZUPO_BUILD_RESOURCES_DIR);
        files->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});
        _sheets = new std::vector<Sheet>();
        for (const char* name : sheetNames) {
            _sheets->push_back(loadSheet(name));
        }
    }

    // Runs after the last test of the suite. Until then tests may use both _sheets and the
    // configured FileUtils instance.
    static void TearDownTestSuite()
    {
        delete _sheets;
        _sheets = nullptr;
        FileUtils::destroyInstance();
    }

    // Reads one plist and checks its form on the way. Problems are recorded with ADD_FAILURE,
    // because the ASSERT macros cannot be used in a function that returns a value; the caller gets
    // what was read so far and goes on to the next sheet.
    static Sheet loadSheet(const std::string& plist)
    {
        Sheet sheet;
        sheet.plist = plist;
        const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
        if (path.empty()) {
            ADD_FAILURE() << plist << " is not found through the search paths";
            return sheet;
        }
        const ValueMap root = FileUtils::getInstance()->getValueMapFromFile(plist);
        const auto frames = root.find("frames");
        const auto metadata = root.find("metadata");
        // Presence is tested before type, so an end iterator is not dereferenced, and both entries
        // are known to be maps before they are read as such below.
        if (frames == root.end() || frames->second.getType() != Value::Type::Map || metadata == root.end() ||
            metadata->second.getType() != Value::Type::Map) {
            ADD_FAILURE() << plist << " has no \"frames\" and \"metadata\" dictionaries";
            return sheet;
        }
        const ValueMap& meta = metadata->second.asValueMap();
        std::vector<int> size;
        const auto sizeEntry = meta.find("size");
        // The conditions run left to right: the entry must exist, parse, and hold exactly two
        // numbers before size[0] and size[1] are used.
        if (sizeEntry == meta.end() || !parseInts(sizeEntry->second.asString(), size) || size.size() != 2) {
            ADD_FAILURE() << plist << ": metadata size is not \"{W,H}\"";
        } else {
            sheet.width = size[0];
            sheet.height = size[1];
        }
        const auto texture = meta.find("textureFileName");
        if (texture == meta.end()) {
            ADD_FAILURE() << plist << ": metadata has no textureFileName";
        } else {
            // The texture is expected beside its plist: "images/loading/a.plist" naming "b.png"
            // gives "images/loading/b.png". The + 1 keeps the slash, and for a path without a
            // slash it turns npos into 0, leaving an empty prefix.
            sheet.texturePath = path.substr(0, path.rfind('/') + 1) + texture->second.asString();
        }
        for (const auto& [name, entry] : frames->second.asValueMap()) {
            const ValueMap& frame = entry.asValueMap();
            std::vector<int> rect;
            std::vector<int> source;
            const auto rectEntry = frame.find("frame");
            const auto sourceEntry = frame.find("sourceSize");
            const auto offsetEntry = frame.find("offset");
            const auto rotatedEntry = frame.find("rotated");
            // Accepts only untrimmed, unrotated frames. The offset is compared as text, so "{0,
            // 0}" with a space is refused, while the numbers read by parseInts() may have spaces
            // between them. The rotated entry must be a real boolean, not a string or a number.
            if (rectEntry == frame.end() || !parseInts(rectEntry->second.asString(), rect) || rect.size() != 4 ||
                sourceEntry == frame.end() || !parseInts(sourceEntry->second.asString(), source) ||
                source.size() != 2 || offsetEntry == frame.end() || offsetEntry->second.asString() != "{0,0}" ||
                rotatedEntry == frame.end() || rotatedEntry->second.getType() != Value::Type::Boolean ||
                rotatedEntry->second.asBool()) {
                ADD_FAILURE() << plist << ": frame " << name
                              << " is not {frame, offset {0,0}, sourceSize, rotated false}";
                // A malformed frame is left out of the sheet, so the test for expected frames will
                // also report its name as missing.
                continue;
            }
            // With nothing trimmed, the source size equals the packed size. A mismatch is reported
            // but the frame is still stored, so the other tests can look at it.
            EXPECT_EQ(source[0], rect[2]) << plist << ": " << name << " source width";
            EXPECT_EQ(source[1], rect[3]) << plist << ": " << name << " source height";
            sheet.frames[name] = {rect[0], rect[1], rect[2], rect[3]};
        }
        return sheet;
    }

    // Every frame name of all sheets, with where it was found; names found twice are reported by the caller.
    static std::multimap<std::string, Frame> allFrames()
    {
        // A multimap, since a plain map would silently drop the second sheet holding the same
        // name, and that is just what the caller looks for.
        std::multimap<std::string, Frame> all;
        for (const Sheet& sheet : *_sheets) {
            for (const auto& [name, rect] : sheet.frames) {
                all.insert({name, {sheet.plist, rect}});
            }
        }
        return all;
    }

    // Gives the area from the first sheet, in sheetNames order, that holds the name. A missing
    // name records a failure and returns an all-zero area, so a caller's upper-bound check may
    // still pass, but the test has failed already.
    static Rect frameRect(const std::string& name)
    {
        for (const Sheet& sheet : *_sheets) {
            const auto found = sheet.frames.find(name);
            if (found != sheet.frames.end()) {
                return found->second;
            }
        }
        ADD_FAILURE() << name << " is in no sheet";
        return {};
    }

    // Parses the table afresh on each call. A missing file, key or string value gives an empty
    // string without a failure of its own; the language table test names the key at fault.
    static std::string languageValue(const std::string& key)
    {
        rapidjson::Document table;
        table.Parse(FileUtils::getInstance()->getStringFromFile("language_code.json").c_str());
        // The order matters: rapidjson allows member lookups only on an object, and operator[]
        // needs a key that exists.
        if (table.HasParseError() || !table.IsObject() || !table.HasMember(key.c_str()) ||
            !table[key.c_str()].IsString()) {
            return "";
        }
        return table[key.c_str()].GetString();
    }

    // Each frame name the game asks for, with the sheet it has to be in: a screen's own sheet holds only what that
    // screen shows, since the screen unloads it.
    static std::map<std::string, std::string> expectedFrames()
    {
        // Grouped by sheet to keep the lists readable; repeated add() calls for one sheet append
        // to its list. The map is turned round to name and sheet at the end.
        std::map<std::string, std::vector<std::string>> bySheet;
        auto add = [&bySheet](const std::string& sheet, const std::vector<std::string>& names) {
            auto& list = bySheet[sheet];
            list.insert(list.end(), names.begin(), names.end());
        };
        add("main_gameimage.plist",
            {"main_back.png", "main_back_frame.png", "main_btn_retry.png", "main_btn_back.png", "main_btn_pause.png",
             "main_btn_help.png", "main_btn_shop_2.png", "main_player.png", "main_enemy_1.png", "main_enemy_2.png",
             "main_enemy_3.png", "main_enemy_4.png", "main_enemy_5.png", "main_popup_btn_y.png", "main_popup_btn_n.png",
             "hint_btn_close.png", "main_btn_select.png", "main_btn_backgame.png"});
        add("main_gameimage.plist", numbered("main_title_", ".png", 10));
        add("main_gameimage3.plist", numbered("main_effect_", ".png", 8));
        add("main_gameimage3.plist", {"blackFrame.png"});
        add("main_gameimage2.plist",
            {"main_select_lv_title.png", "main_select_btn_back.png", "main_select_btn_shop.png",
             "main_select_lv_lock.png", "main_select_stage_lock.png", "main_select_stage_coin.png",
             "main_select_page_off.png", "main_select_page_on.png", "main_select_btn_right.png",
             "main_select_btn_left.png", "shop_title.png"});
        // Four prefixes with ten numbers each, 40 names in all.
        for (const char* pattern :
             {"main_select_lv_", "main_select_stage_title_", "main_select_stage_", "main_select_stage_clear_"}) {
            add("main_gameimage2.plist", numbered(pattern, ".png", 10));
        }
        add("title_gameimage.plist",
            {"title_back_1.png", "title_back_2.png", "title_title.png", "title_btn_sound_on.png",
             "title_btn_sound_off.png", "title_btn_twitter.png", "title_btn_help.png", "title_btn_shop_2.png",
             "title_btn_start.png", "title_btn_shop.png", "login_bonus_btn.png", "login_bonus_coin.png",
             "title_new.png"});
        add("housead_image.plist",
            {"housead_background_1.png", "housead_background_2.png", "housead_background_3.png", "ad_btn_install.png",
             "ad_btn_close.png", "housead_background_en.png", "ad_btn_install_en.png", "ad_btn_close_en.png"});
        add("help_gameimage.plist",
            {"help_back.png", "help_help.png", "help_btn_left.png", "help_btn_right.png", "help_point.png"});
        add("ending_gameimage.plist",
            {"ending_btn_title.png", "ending_btn_stageselect.png", "ending_btn_twitter.png", "ending_btn_shop.png",
             "ending_btn_nextstage.png", "ending_logo_stageclear.png", "ending_logo_gameclear.png"});
        add("tutorial_image.plist",
            {"tutorial_back_frame.png", "tutorial_arrow_1.png", "tutorial_arrow_2.png", "tutorial_title.png"});
        add("loading/main_gameimage_loading.plist", {"loading_loading.png"});
        add("loading/main_gameimage_loading.plist", numbered("loading_circle_", ".png", 10));
        add("loading/main_gameimage_loading.plist", numbered("loading_btn_start_", ".png", 10));

        // Language pictures, named as the language table makes them on Japanese and on other devices.
        for (const char* suffix : {".png", "_en.png"}) {
            // Per suffix these six keys give one picture each, and the two numbered keys below add
            // 2 and 6, so two suffixes make 28 names.
            for (const char* key : {"popup_use_hint", "hint_frame", "logic_bonus", "popup_select_level",
                                    "popup_watch_video", "popup_coins_inform"}) {
                add("main_language.plist", {formatPattern(languageValue(key), suffix)});
            }
            const std::string items = formatPattern(languageValue("btn_items"), suffix);
            add("main_language.plist", {numberedPicture(items, 1), numberedPicture(items, 2)});
            const std::string steps = formatPattern(languageValue("tutorial_text"), suffix);
            for (int step = 1; step <= 6; ++step) {
                add("main_language.plist", {numberedPicture(steps, step)});
            }
        }

        std::map<std::string, std::string> expected;
        for (const auto& [sheet, names] : bySheet) {
            for (const std::string& name : names) {
                // insert() leaves an existing entry alone and returns false in second, so a name
                // listed twice, even for two different sheets, is reported and keeps its first
                // sheet.
                EXPECT_TRUE(expected.insert({name, sheet}).second) << "the expected list holds " << name << " twice";
            }
        }
        return expected;
    }

    // Null outside the time between SetUpTestSuite() and TearDownTestSuite(); allFrames() and
    // frameRect() dereference it without a check.
    static std::vector<Sheet>* _sheets;
};

std::vector<Sheet>* GeneratedAssetsTest::_sheets = nullptr;

// Compares in both directions: the first loop finds names that are missing, doubled or in the
// wrong sheet, the second finds frames that nobody asks for.
TEST_F(GeneratedAssetsTest, EveryFrameTheGameAsksForIsInItsSheetExactlyOnce)
{
    const std::map<std::string, std::string> expected = expectedFrames();
    // Guards against names slipping out of the expected list unnoticed. By sheet in the order of
    // expectedFrames(): 28 + 9 + 51 + 13 + 8 + 5 + 7 + 4 + 21 + 28 = 174. Change it together with
    // that list.
    EXPECT_EQ(expected.size(), 174u);
    const std::multimap<std::string, Frame> found = allFrames();
    for (const auto& [name, sheet] : expected) {
        const auto range = found.equal_range(name);
        const auto count = std::distance(range.first, range.second);
        // Fatal on purpose: with a count of 0, range.first points at no entry for this name and
        // must not be read on the next line.
        ASSERT_EQ(count, 1) << name << " should be in exactly one sheet";
        EXPECT_EQ(range.first->second.sheet, sheet) << name;
    }
    for (const auto& [name, frame] : found) {
        EXPECT_TRUE(expected.count(name)) << frame.sheet << " holds " << name << ", which the game never asks for";
    }
}

// Decodes each texture and checks that its size matches the plist, that the frames lie inside it
// without overlapping, and that something is drawn in each.
TEST_F(GeneratedAssetsTest, TexturesArePngsWithEveryFrameInsideAndDrawn)
{
    for (const Sheet& sheet : *_sheets) {
        // libpng's simplified reader requires a zeroed structure with the version set before the
        // first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, sheet.texturePath.c_str()))
            << sheet.texturePath << ": " << image.message;
        EXPECT_EQ(static_cast<int>(image.width), sheet.width) << sheet.plist;
        EXPECT_EQ(static_cast<int>(image.height), sheet.height) << sheet.plist;
        // Must be set before PNG_IMAGE_SIZE, which derives the buffer size from it: RGBA takes
        // four bytes a pixel, so 80 x 163 pixels need 52160 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
        // The null background goes with a format that keeps its alpha, and a row stride of 0 means
        // rows packed without padding, which the pixel index below relies on.
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
            << sheet.texturePath << ": " << image.message;

        // Copied into a vector so that frames can be paired by index; starting j at i + 1 compares
        // each pair once.
        std::vector<std::pair<std::string, Rect>> rects(sheet.frames.begin(), sheet.frames.end());
        for (size_t i = 0; i < rects.size(); ++i) {
            const auto& [name, r] = rects[i];
            // Fatal, because the loops below use this rectangle to index the pixels.
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= sheet.width &&
                        r.y + r.h <= sheet.height)
                << sheet.plist << ": " << name << " lies outside its texture";
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& o = rects[j].second;
                // Strict comparisons let neighbours share an edge: a frame at x 0 with width 80
                // and one at x 80 do not overlap, since 80 < 80 is false.
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                    << sheet.plist << ": " << name << " overlaps " << rects[j].first;
            }
            int opaque = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    // Offset 3 is the alpha byte of an RGBA pixel, so even a faintly visible pixel
                    // counts. The cast makes the index arithmetic run in size_t instead of int.
                    opaque += pixels[(static_cast<size_t>(y) * sheet.width + x) * 4 + 3] > 0;
                }
            }
            // More than a twentieth of the area must be visible. For 80 x 163 the limit is 13040 /
            // 20 = 652, so 653 pixels pass. In a frame under 20 pixels the division gives 0 and
            // one visible pixel is enough.
            EXPECT_GT(opaque, r.w * r.h / 20) << sheet.plist << ": " << name << " is (nearly) blank";
        }
    }
}

// Cells are 40 units wide and repeat every 41.55. Two cells span 2 * 41.55 - 1.55 = 81.55 units,
// or 163.1 pixels, rounded to 163; three span 123.1 units, or 246.2 pixels, rounded to 246.
TEST_F(GeneratedAssetsTest, BlockPicturesCoverTheirCellsExactly)
{
    // 40 design units across, 41.55 n - 1.55 along, at two pixels a unit, rounded: 80, 163 and 246 pixels.
    const struct {
        const char* name;
        int width;
        int height;
    } blocks[] = {
        {"main_enemy_1.png", 80, 163}, {"main_enemy_2.png", 80, 246}, {"main_enemy_3.png", 163, 80},
        {"main_enemy_4.png", 246, 80}, {"main_enemy_5.png", 80, 80},  {"main_player.png", 80, 163},
    };
    for (const auto& block : blocks) {
        const Rect r = frameRect(block.name);
        EXPECT_EQ(r.w, block.width) << block.name;
        EXPECT_EQ(r.h, block.height) << block.name;
    }
}

TEST_F(GeneratedAssetsTest, ScreensAndBoardPicturesAreLargeEnough)
{
    // Unscaled full-screen backgrounds cover a 320 x 568 screen and taller ones.
    for (const char* name : {"main_back.png", "title_back_1.png"}) {
        // 320 x 568 units at two pixels a unit are 640 x 1136 pixels; a larger picture is fine, a
        // smaller one would leave an edge uncovered.
        const Rect r = frameRect(name);
        EXPECT_GE(r.w, 640) << name;
        EXPECT_GE(r.h, 1136) << name;
    }
    // The frame holds the whole grid, which reaches 151.2 above and 138.1 below its middle, 145.1 left and 144.2
    // right of it.
    const Rect board = frameRect("main_back_frame.png");
    // One factor of 2 turns the larger half-extent into a full size around the middle, the other
    // is pixels per unit. That asks for at least 581 pixels across (580.4) and 605 down (604.8).
    EXPECT_GE(board.w, 2 * 2 * 145.1);
    EXPECT_GE(board.h, 2 * 2 * 151.2);
    // The hint frame reaches more than one and a half close-button heights below the board frame, where the
    // close button stands.
    const Rect close = frameRect("hint_btn_close.png");
    for (const char* name : {"hint_frame.png", "hint_frame_en.png"}) {
        const Rect hint = frameRect(name);
        // Half the height difference is what sticks out below when both pictures share a middle.
        // With a board of 610, a hint of 800 and a button of 60, that is 95 against 90, which
        // passes.
        EXPECT_GT((hint.h - board.h) / 2, 1.5 * close.h) << name;
    }
    // Five stage buttons with gaps of 10 fit in the 320-unit width.
    for (int level = 1; level <= 10; ++level) {
        const std::string name = "main_select_stage_" + std::to_string(level) + ".png";
        // Five buttons of 56 units and four gaps of 10 make exactly 320 units; at two pixels a
        // unit each may be 112 pixels wide.
        EXPECT_LE(frameRect(name).w, 2 * 56) << name;
    }
    const Rect help = frameRect("help_back.png");
    EXPECT_EQ(help.w, 640);
    EXPECT_EQ(help.h, 960);
}

// Checks the eight keys that expectedFrames() builds picture names from; a key added there belongs
// in this list too.
TEST_F(GeneratedAssetsTest, LanguageTableHasEveryKeyWithOnePattern)
{
    rapidjson::Document table;
    const std::string text = FileUtils::getInstance()->getStringFromFile("language_code.json");
    table.Parse(text.c_str());
    ASSERT_FALSE(table.HasParseError()) << "language_code.json does not parse";
    ASSERT_TRUE(table.IsObject());
    for (const char* key : {"popup_use_hint", "hint_frame", "logic_bonus", "popup_select_level", "popup_watch_video",
                            "popup_coins_inform", "btn_items", "tutorial_text"}) {
        ASSERT_TRUE(table.HasMember(key) && table[key].IsString()) << key;
        const std::string value = table[key].GetString();
        // Used as a printf format with one text argument: exactly one "%s" and no other conversion.
        const size_t at = value.find("%s");
        EXPECT_NE(at, std::string::npos) << key << ": " << value;
        // Looks for a second "%" after the placeholder, as in "%s%%". If no "%s" was found, at + 1
        // wraps to 0 and the whole value is searched.
        EXPECT_EQ(value.find('%', at + 1), std::string::npos) << key << ": " << value;
        // Catches a conversion before the placeholder: in "a%d_%s" the "%s" is at 4 but the first
        // "%" is at 1, a case the line above does not see.
        EXPECT_EQ(value.find('%'), at) << key << ": " << value;
    }
}

// Walks the MPEG-1 Layer III frames of a file; false with a reason when it is not such a file from end to end.
bool countMp3Frames(const std::string& data, int& frames, int& sampleRate, std::string& why)
{
    // Kilobits a second, indexed by the upper four bits of the third header byte. The zeros mark
    // the two indexes this check refuses, as does the zero in the rate table below.
    static const int bitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[4] = {44100, 48000, 32000, 0};
    size_t at = 0;
    if (data.compare(0, 3, "ID3") == 0 && data.size() >= 10) {
        // Skips a leading ID3v2 tag: a ten-byte header, then a size stored with seven bits in each
        // of four bytes. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the first frame is
        // looked for at byte 267.
        at = 10 + ((data[6] & 0x7f) << 21 | (data[7] & 0x7f) << 14 | (data[8] & 0x7f) << 7 | (data[9] & 0x7f));
    }
    frames = 0;
    sampleRate = 0;
    while (at + 4 <= data.size()) {
        // An ID3v1 tag is exactly the last 128 bytes of a file; it ends the walk because it is not
        // an audio frame.
        if (data.compare(at, 3, "TAG") == 0 && data.size() - at == 128) {
            break;
        }
        // The cast is needed because char may be signed, and 0xff would then compare as -1. The
        // position is captured by value, so byte() keeps referring to this frame's header while at
        // is being advanced.
        const auto byte = [&data, at](size_t i) { return static_cast<unsigned char>(data[at + i]); };
        const bool sync = byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0;
        // The mask covers the version and layer bits and leaves out the lowest bit, which only
        // tells whether a checksum follows. Both 0xfa and 0xfb are therefore accepted.
        const bool mpeg1Layer3 = (byte(1) & 0x1e) == 0x1a;
        const int bitrate = bitrates[byte(2) >> 4];
        const int rate = rates[(byte(2) >> 2) & 3];
        // A zero rate has to be refused here, because the frame length below divides by it.
        if (!sync || !mpeg1Layer3 || bitrate == 0 || rate == 0) {
            why = "no MPEG-1 Layer III frame header at byte " + std::to_string(at);
            return false;
        }
        // Steps to the next header by the frame's length, cut to whole bytes, plus its padding
        // byte. At 128 kbit/s and 44100 Hz that is 18432000 / 44100 = 417, or 418 with padding.
        at += 144 * bitrate * 1000 / rate + ((byte(2) >> 1) & 1);
        // The rate of the last frame is what the caller gets, so the duration worked out from it
        // assumes one rate throughout the file.
        sampleRate = rate;
        ++frames;
    }
    if (at != data.size() && data.compare(at, 3, "TAG") != 0) {
        why = "the last frame runs past the end of the file";
        return false;
    }
    // A file with no frames at all fails too. A true result therefore also means sampleRate is not
    // 0, which the caller divides by.
    return frames > 0;
}

// Music has to last 3 to 20 seconds and effects 0.03 to 2, limits included, so a track and an
// effect swapped by mistake fail on length.
TEST_F(GeneratedAssetsTest, EverySoundIsAnMp3OfItsKind)
{
    const struct {
        const char* file;
        double minSeconds;
        double maxSeconds;
    } sounds[] = {
        {"BGM_Title.mp3", 3, 20},   {"BGM_InGame.mp3", 3, 20}, {"BGM_Result.mp3", 3, 20},
        {"SE_Button.mp3", 0.03, 2}, {"SE_Enter.mp3", 0.03, 2}, {"SE_Move.mp3", 0.03, 2},
        {"SE_Clear.mp3", 0.03, 2},  {"SE_Jump.mp3", 0.03, 2},  {"SE_Coin.mp3", 0.03, 2},
    };
    for (const auto& sound : sounds) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(sound.file);
        ASSERT_FALSE(path.empty()) << sound.file << " is not found through the search paths";
        std::string data;
        std::string error;
        ASSERT_EQ(engine::readWholeFile(path, data, error), engine::ReadStatus::Ok) << path << ": " << error;
        int frames = 0;
        int rate = 0;
        std::string why;
        ASSERT_TRUE(countMp3Frames(data, frames, rate, why)) << path << ": " << why;
        // A Layer III frame of MPEG-1 holds 1152 samples. At 44100 Hz, 115 frames last 3.004
        // seconds and just pass as music, while a single frame lasts 0.026 seconds and is too
        // short even for an effect.
        const double seconds = frames * 1152.0 / rate;
        EXPECT_GE(seconds, sound.minSeconds) << sound.file;
        EXPECT_LE(seconds, sound.maxSeconds) << sound.file;
    }
}

TEST_F(GeneratedAssetsTest, FontsAreTrueTypeWithTheirLicence)
{
    for (const char* font : {"logotypejp_mp_m_1.1.ttf", "Basic.ttf"}) {
        const std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(font);
        // Fatal, since the tag is taken from the first four bytes, which a shorter file does not
        // have.
        ASSERT_GE(data.size(), 4u) << font << " is missing or empty";
        const std::string tag(data.begin(), data.begin() + 4);
        // The explicit length 4 is needed because the tag contains zero bytes, at the first of
        // which a plain C string would end. "OTTO" marks an OpenType font with CFF outlines and
        // "true" the tag used by older Apple fonts.
        EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "OTTO" || tag == "true") << font;
    }
    // Only checks that the licence text is found and not empty; its wording is not compared.
    EXPECT_FALSE(FileUtils::getInstance()->getStringFromFile("IPAexfont-LICENSE.txt").empty());
}

} // namespace
