/*
 * Turns the command line into an `Options` in one pass from left to right. A flag sets a bool; the
 * other known options take the next argument as their value, whatever it looks like. The small
 * parsers in the unnamed namespace check the shape and range of one value and only say yes or no,
 * and `parseOptions` words the message around the value as it was typed. The first bad argument
 * ends the pass, so `options` is then only partly filled. The one rule that ties two options
 * together is checked after the loop, so their order does not matter.
 */
#include "desktop/Options.h"

#include "Game/Data/PuzzleRules.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// `frame` keeps its old value when the text is refused.
bool parseFrame(const std::string& text, engine::Size& frame)
{
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches anything after the height: "640x1136" fills two fields and passes,
    // "640x1136px" fills three and "640" one, and both are refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0) return false;
    frame = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

/// "L-S": a level and a stage of it, both from 1.
bool parseStage(const std::string& text, std::pair<int, int>& stage)
{
    int level = 0;
    int number = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d%c", &level, &number, &rest) != 2) return false;
    // The range check also stops signs that %d lets through: "1--2" scans as level 1 and stage -2.
    if (level < 1 || level > PuzzleRules::LEVELS || number < 1 || number > PuzzleRules::STAGES_PER_LEVEL) return false;
    stage = {level, number};
    return true;
}

// Accepts plain decimal digits for a number above 0. `count` is written even when the result is
// false: "12x" leaves 12 in it.
bool parseCount(const std::string& text, long& count)
{
    // strtol would skip leading blanks and take a sign, so the first character has to be a digit;
    // this also refuses the empty text.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would otherwise be
    // taken for one of this call.
    errno = 0;
    count = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && errno == 0 && count > 0;
}

} // namespace

// The same text answers --help on stdout and follows an error message on stderr. Its numbers are
// plain text: a change to the default frame in `Options` or to the stage count needs one here too.
std::string usage()
{
    return "usage: zupo [--headless] [--frame WxH] [--frames N] [--screenshot FILE] [--lang ja|en]\n"
           "            [--writable DIR] [--script FILE] [--stage L-S] [--no-java] [--tilemap-stage N]\n"
           "            [--physics-debug F] [--convert-tilemaps] [--draw-every-frame]\n"
           "  --headless         draw through headless EGL even where there is a display\n"
           "  --frame WxH        the frame size in pixels (default 640x1136)\n"
           "  --frames N         stop after N frames (headless default: 180, or the script's end)\n"
           "  --screenshot FILE  at the end, save the last drawn frame as a PNG file\n"
           "  --lang ja|en       the device language (default: the locale's)\n"
           "  --writable DIR     the folder of the stored settings and captures (default $XDG_DATA_HOME/zupo/,\n"
           "                     or ~/.local/share/zupo/); made when missing\n"
           "  --script FILE      timed input: tap, drag, wait, background, foreground, screenshot, quit\n"
           "  --stage L-S        start in the play scene of level L, stage S, in place of the title\n"
           "  --no-java          run without the JavaVM\n"
           "  --tilemap-stage N  open stage N (1 to 600) on the tile-map play layer in place of the title\n"
           "  --physics-debug F  with --tilemap-stage: draw the physics world over the board; F from 0 to 9\n"
           "                     picks what (1 centres of mass, 3 joints, boxes and pairs, 9 all; 0 shapes only)\n"
           "  --convert-tilemaps convert the tile maps into mode_tilemap.plist in the writable folder, print its\n"
           "                     path and end (status 1 when it cannot be written)\n"
           "  --draw-every-frame draw every frame, also those that show what the last one showed\n";
}

// An option given twice keeps its last value. --help is only noted and the pass goes on, so a bad
// argument after it still gives an error and not the help.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--no-java") {
            options.noJava = true;
            continue;
        }
        if (arg == "--convert-tilemaps") {
            options.convertTileMaps = true;
            continue;
        }
        if (arg == "--draw-every-frame") {
            options.drawEveryFrame = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            continue;
        }
        // An option added here also needs a branch below; without one its value would land in the
        // last else, as the script's path.
        const bool takesValue = arg == "--frame" || arg == "--frames" || arg == "--screenshot" || arg == "--lang" ||
                                arg == "--writable" || arg == "--script" || arg == "--stage" ||
                                arg == "--tilemap-stage" || arg == "--physics-debug";
        if (!takesValue) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        // Tested after the unknown-option check, so a misspelt last argument is reported as
        // unknown and not as lacking a value.
        if (i + 1 == args.size()) {
            error = arg + " wants a value";
            return false;
        }
        // Moving `i` on keeps the loop from reading the value as an option of its own.
        const std::string& value = args[++i];
        if (arg == "--frame") {
            if (!parseFrame(value, options.frame)) {
                error = "--frame wants WxH in pixels, such as 640x1136, not '" + value + "'";
                return false;
            }
        } else if (arg == "--frames") {
            if (!parseCount(value, options.frames)) {
                error = "--frames wants a positive number, not '" + value + "'";
                return false;
            }
        } else if (arg == "--tilemap-stage") {
            long stage = 0;
            // The upper bound is tested while the number is still a long, before the cast to int.
            // 0 never gets through, so it can stand for "not given" in `Options`.
            if (!parseCount(value, stage) || stage > PuzzleRules::LEVELS * PuzzleRules::STAGES_PER_LEVEL) {
                error = "--tilemap-stage wants a stage from 1 to 600, not '" + value + "'";
                return false;
            }
            options.tileMapStage = static_cast<int>(stage);
        } else if (arg == "--physics-debug") {
            if (value.size() != 1 || value[0] < '0' || value[0] > '9') {
                error = "--physics-debug wants flags from 0 to 9, not '" + value + "'";
                return false;
            }
            // '3' - '0' gives 3. A given 0 is a set value here, unlike an unset optional.
            options.physicsDebug = value[0] - '0';
        } else if (arg == "--lang") {
            if (value != "ja" && value != "en") {
                error = "--lang wants ja or en, not '" + value + "'";
                return false;
            }
            options.language = engine::Device::languageFromCode(value);
        } else if (arg == "--stage") {
            std::pair<int, int> stage;
            if (!parseStage(value, stage)) {
                error = "--stage wants a level from 1 to " + std::to_string(PuzzleRules::LEVELS) + " and a stage from 1 to " +
                        std::to_string(PuzzleRules::STAGES_PER_LEVEL) + ", such as 1-1, not '" + value + "'";
                return false;
            }
            options.stage = stage;
        } else if (value.empty()) {
            // An empty path means "none" in `Options`, so --screenshot "" would be ignored without
            // a word; it is refused before the three path options are told apart.
            error = arg + " wants a value";
            return false;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--writable") {
            options.writable = value;
        } else {
            options.script = value;
        }
    }
    // Tests whether the optional is set, not its number, so --physics-debug 0 also needs a stage.
    if (options.physicsDebug && options.tileMapStage == 0) {
        error = "--physics-debug draws over a tile-map stage: give --tilemap-stage N too";
        return false;
    }
    return true;
}

} // namespace desktop
