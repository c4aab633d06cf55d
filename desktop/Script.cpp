/*
 * Turns the text of a script into a list of frames, and sends one of those frames to the engine at
 * a time. The parser lays the commands end to end by adding one entry for each frame they take, so
 * a place in the list is also a time, and an empty entry is a frame without input. The entries
 * have to be sent in order, one per frame, because the down, the moves and the up of one touch lie
 * in separate entries.
 */
#include "desktop/Script.h"

#include "engine/platform/Application.h"
#include "engine/director/Director.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

using Type = ScriptEvent::Type;

// A script's second is 60 frames, however long those frames take to run.
constexpr double kFramesPerSecond = 60;

struct Command {
    const char* name;
    std::size_t arguments;
};

// The table settles only the name and the exact argument count. A new command also needs its own
// branch in `parseScript`, or it falls into the last else and acts as quit.
const Command kCommands[] = {{"tap", 2},        {"drag", 5},       {"wait", 1}, {"background", 0},
                             {"foreground", 0}, {"screenshot", 1}, {"quit", 0}};

// strtod also reads "inf" and "nan", which isfinite refuses. The empty text needs its own test,
// since there `end` already stands on the closing zero.
bool parseNumber(const std::string& text, double& number)
{
    char* end = nullptr;
    errno = 0;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno == 0 && std::isfinite(number);
}

// Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 (from 0.6) and 0.005 s gives 0 (from
// 0.3).
long framesOf(double seconds)
{
    return std::lround(seconds * kFramesPerSecond);
}

// One call is one frame; events passed together would be sent before the same frame.
void append(Script& script, std::vector<ScriptEvent> events)
{
    script.frames.push_back(std::move(events));
}

} // namespace

// Old frames are dropped first. After a failure `script` holds the frames of the lines before the
// bad one.
bool parseScript(const std::string& text, const std::string& name, Script& script, std::string& error)
{
    script.frames.clear();
    std::istringstream lines(text);
    std::string line;
    bool quit = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Returns false so that a caller can write `return fail(...)`. Blank and comment lines
        // count in `number` too, so it matches the line in an editor.
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(number) + ": " + what;
            return false;
        };
        // Cut before the line is split into words, so no argument can hold a '#', a file name
        // included.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);

        const Command* known = nullptr;
        for (const Command& candidate : kCommands) {
            if (command == candidate.name) known = &candidate;
        }
        if (!known) return fail("unknown command '" + command + "'");
        if (args.size() != known->arguments) {
            return fail(command + " takes " + std::to_string(known->arguments) + " argument" +
                        (known->arguments == 1 ? "" : "s") + ", not " + std::to_string(args.size()));
        }
        std::vector<double> values;
        // The argument of screenshot is a file name, so `values` stays empty for it.
        if (command != "screenshot") {
            for (const std::string& arg : args) {
                double value = 0;
                if (!parseNumber(arg, value)) return fail("'" + arg + "' is not a number");
                values.push_back(value);
            }
        }
        // The time is the last argument of both commands, and the count check above makes sure
        // there is one. Coordinates may be negative.
        if ((command == "wait" || command == "drag") && values.back() < 0) {
            return fail("a time cannot be negative: " + args.back());
        }
        // Lines after a quit are still checked, but send nothing.
        if (quit) continue;

        if (command == "tap") {
            const engine::Vec2 point(static_cast<float>(values[0]), static_cast<float>(values[1]));
            append(script, {{Type::TouchDown, point, ""}});
            append(script, {{Type::TouchUp, point, ""}});
        } else if (command == "drag") {
            const engine::Vec2 from(static_cast<float>(values[0]), static_cast<float>(values[1]));
            const engine::Vec2 to(static_cast<float>(values[2]), static_cast<float>(values[3]));
            // A drag of 0 seconds still gets one move. `drag 0 0 90 0 0.05` gets three, at x 30,
            // 60 and 90, and takes five frames with its down and up.
            const long moves = std::max(1L, framesOf(values[4]));
            append(script, {{Type::TouchDown, from, ""}});
            for (long i = 1; i <= moves; ++i) {
                // `i` runs from 1, so the share reaches 1 on the last move and the finger is at
                // the end point before it lifts.
                const float share = static_cast<float>(i) / static_cast<float>(moves);
                append(script, {{Type::TouchMove, from + (to - from) * share, ""}});
            }
            append(script, {{Type::TouchUp, to, ""}});
        } else if (command == "wait") {
            for (long i = 0; i < framesOf(values[0]); ++i) append(script, {});
        } else if (command == "background") {
            append(script, {{Type::Background, {}, ""}});
        } else if (command == "foreground") {
            append(script, {{Type::Foreground, {}, ""}});
        } else if (command == "screenshot") {
            append(script, {{Type::Screenshot, {}, args[0]}});
        } else {
            append(script, {{Type::Quit, {}, ""}});
            quit = true;
        }
    }
    return true;
}

// Each touch event uses id 0, so a script has a single finger. Events go out in list order, and a
// quit returns at once.
bool sendScriptFrame(const std::vector<ScriptEvent>& events, std::vector<std::string>& screenshots)
{
    engine::TouchInput& touches = engine::Director::getInstance()->getTouchInput();
    engine::Application* application = engine::Application::getInstance();
    for (const ScriptEvent& event : events) {
        switch (event.type) {
        case Type::TouchDown:
            touches.touchBegan(0, event.point);
            break;
        case Type::TouchMove:
            touches.touchMoved(0, event.point);
            break;
        case Type::TouchUp:
            touches.touchEnded(0, event.point);
            break;
        case Type::Background:
            if (application) application->applicationDidEnterBackground();
            break;
        case Type::Foreground:
            if (application) application->applicationWillEnterForeground();
            break;
        case Type::Screenshot:
            // Adds to what the list already holds; emptying it is up to the caller.
            screenshots.push_back(event.file);
            break;
        case Type::Quit:
            return false;
        }
    }
    return true;
}

bool loadScript(const std::string& path, Script& script, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which parses as a script with no frames.
    text << file.rdbuf();
    return parseScript(text.str(), path, script, error);
}

} // namespace desktop
