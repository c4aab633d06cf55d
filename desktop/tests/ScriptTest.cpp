/*
 * Checks how script text becomes input frame by frame, and how that input reaches a running scene.
 * The parser tests compare the resulting frames, or the error message, directly. The timing tests
 * go further: a script is parsed, sendScriptFrame delivers the events of one frame, the harness
 * steps that frame, and a probe listening on the scene notes when and where each touch arrived.
 * The expected counts rest on 60 frames to a second. The last test sends hand-made frames and
 * looks at the application's callbacks, the screenshot list and the returned value.
 */
#include "desktop/Script.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/base/Touch.h"
#include "engine/platform/Application.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using desktop::Script;
using desktop::ScriptEvent;
using Type = ScriptEvent::Type;
using engine::Vec2;

// For scripts that should parse. GoogleTest's ASSERT macros need a function returning void, so
// this uses EXPECT, and after a failure the caller goes on with whatever the parser left in the
// script.
Script parse(const std::string& text)
{
    Script script;
    std::string error;
    EXPECT_TRUE(desktop::parseScript(text, "route.txt", script, error)) << error;
    return script;
}

TEST(ScriptTest, CommandsBecomeFramesOfInput)
{
    const Script script = parse("# a route\n"
                                "\n"
                                "tap 160 284   # the start button\n"
                                "wait 0.05\n"
                                "background\n"
                                "foreground\n"
                                "screenshot shots/one.png\n"
                                "drag 10 20 40 80 0.05\n"
                                "quit\n"
                                "tap 1 1\n");
    // One inner list per frame. The tap takes two frames, the wait 0.05 x 60 = 3 empty ones, and
    // the drag a press, 3 moves of (10, 20) each and a release at the end point. The list stops at
    // the quit, so the tap written after it gives no frame.
    const std::vector<std::vector<ScriptEvent>> expected = {
        {{Type::TouchDown, {160, 284}, ""}},
        {{Type::TouchUp, {160, 284}, ""}},
        {},
        {},
        {},
        {{Type::Background, {}, ""}},
        {{Type::Foreground, {}, ""}},
        {{Type::Screenshot, {}, "shots/one.png"}},
        {{Type::TouchDown, {10, 20}, ""}},
        {{Type::TouchMove, {20, 40}, ""}},
        {{Type::TouchMove, {30, 60}, ""}},
        {{Type::TouchMove, {40, 80}, ""}},
        {{Type::TouchUp, {40, 80}, ""}},
        {{Type::Quit, {}, ""}},
    };
    EXPECT_EQ(script.frames, expected);
}

TEST(ScriptTest, AShortDragStillMovesOnceAndWaitZeroTakesNoFrame)
{
    const Script script = parse("drag 0 0 5 5 0\nwait 0\n");
    // Press, one move straight to the end point, release; a wait of zero adds no fourth frame.
    ASSERT_EQ(script.frames.size(), 3u);
    EXPECT_EQ(script.frames[1], (std::vector<ScriptEvent>{{Type::TouchMove, {5, 5}, ""}}));
}

// One faulty script line and the complete message it must produce.
struct BadLine {
    const char* text;
    const char* error;
};

void PrintTo(const BadLine& c, std::ostream* os)
{
    *os << c.text;
}

class BadScriptTest : public ::testing::TestWithParam<BadLine> {};

INSTANTIATE_TEST_SUITE_P(Lines, BadScriptTest,
                         ::testing::Values(BadLine{"jump 1 2", "route.txt:2: unknown command 'jump'"},
                                           BadLine{"tap 1", "route.txt:2: tap takes 2 arguments, not 1"},
                                           BadLine{"wait", "route.txt:2: wait takes 1 argument, not 0"},
                                           BadLine{"quit now", "route.txt:2: quit takes 0 arguments, not 1"},
                                           BadLine{"tap 1 two", "route.txt:2: 'two' is not a number"},
                                           BadLine{"tap 1 2x", "route.txt:2: '2x' is not a number"},
                                           BadLine{"wait -1", "route.txt:2: a time cannot be negative: -1"},
                                           BadLine{"drag 0 0 1 1 -0.5",
                                                   "route.txt:2: a time cannot be negative: -0.5"}));

TEST_P(BadScriptTest, NamesTheFileAndLine)
{
    Script script;
    std::string error;
    EXPECT_FALSE(desktop::parseScript(std::string("wait 1\n") + GetParam().text + "\ntap 1 1\n", "route.txt", script,
                                      error));
    EXPECT_EQ(error, GetParam().error);
}

TEST(ScriptTest, AMissingFileIsAnError)
{
    Script script;
    std::string error;
    EXPECT_FALSE(desktop::loadScript("/nonexistent/route.txt", script, error));
    EXPECT_EQ(error, "/nonexistent/route.txt: cannot be read");
}

/// Records every touch reaching the running scene with the frame it arrived before.
class TouchProbe {
public:
    explicit TouchProbe(engine::Scene* scene)
    {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            note("began", touch);
            // Answering true claims the touch; otherwise its moves and its end would not be
            // delivered to this listener.
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { note("moved", touch); };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { note("ended", touch); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                    scene);
    }

    struct Note {
        std::string what;
        // The number of the frame stepped right after the touch was sent, counted from 1.
        unsigned long long frame;
        Vec2 point;
    };
    std::vector<Note> notes;

private:
    void note(const char* what, engine::Touch* touch)
    {
        // Input is sent before its frame is stepped, so the director's total does not include that
        // frame yet; hence the + 1.
        notes.push_back({what, engine::Director::getInstance()->getTotalFrames() + 1, touch->getLocation()});
    }
};

class ScriptTimingTest : public ::testing::Test {
protected:
    /// Plays `text` as the host does: each frame's input, then the frame. Answers the frame count.
    unsigned long long play(const std::string& text)
    {
        const Script script = parse(text);
        for (const auto& frame : script.frames) {
            // The paths are dropped here, and the returned value is ignored, so a quit frame is
            // stepped like any other.
            std::vector<std::string> screenshots;
            desktop::sendScriptFrame(frame, screenshots);
            harness.step();
        }
        return harness.director()->getTotalFrames();
    }

    // The order of these members matters: the scene's initializer runs it on the harness, and the
    // probe attaches its listener to that scene.
    engine::testing::Harness harness;
    engine::Scene* scene = [this] {
        engine::Scene* running = engine::Scene::create();
        harness.runScene(running);
        return running;
    }();
    TouchProbe probe{scene};
};

TEST_F(ScriptTimingTest, ATapBeginsOnOneFrameAndEndsOnTheNext)
{
    play("tap 100 200\ntap 50 60\n");
    ASSERT_EQ(probe.notes.size(), 4u);
    EXPECT_EQ(probe.notes[0].what, "began");
    // Setting up the fixture has used frame 1, so the script's first input belongs to frame 2. The
    // second tap begins on frame 4, with no idle frame between the taps.
    EXPECT_EQ(probe.notes[0].frame, 2u);
    EXPECT_EQ(probe.notes[1].what, "ended");
    EXPECT_EQ(probe.notes[1].frame, 3u);
    EXPECT_EQ(probe.notes[1].point, Vec2(100, 200));
    EXPECT_EQ(probe.notes[2].frame, 4u);
}

TEST_F(ScriptTimingTest, AHalfSecondDragMovesThirtyTimesEndingAtItsEnd)
{
    play("drag 10 10 70 130 0.5\n");
    // One press, 0.5 x 60 = 30 moves and one release. Each move advances by (2, 4), so the
    // thirtieth lands on (70, 130), and the release follows there a frame later.
    ASSERT_EQ(probe.notes.size(), 32u);
    EXPECT_EQ(probe.notes.front().what, "began");
    for (std::size_t i = 1; i <= 30; ++i) {
        EXPECT_EQ(probe.notes[i].what, "moved");
        EXPECT_EQ(probe.notes[i].frame, probe.notes[0].frame + i);
    }
    EXPECT_EQ(probe.notes[30].point, Vec2(70, 130));
    EXPECT_EQ(probe.notes.back().what, "ended");
    EXPECT_EQ(probe.notes.back().point, Vec2(70, 130));
    EXPECT_EQ(probe.notes.back().frame, probe.notes[0].frame + 31);
}

TEST_F(ScriptTimingTest, WaitOneLetsSixtyFramesPass)
{
    const auto frames = play("tap 1 1\nwait 1\ntap 1 1\n");
    ASSERT_EQ(probe.notes.size(), 4u);
    // The first tap ends on frame 3, the wait fills frames 4 to 63, and the second tap begins on
    // 64.
    EXPECT_EQ(probe.notes[2].frame - probe.notes[1].frame, 61u);
    // The fixture's frame, the first tap, the wait and the second tap: 65.
    EXPECT_EQ(frames, 1u + 2 + 60 + 2);
}

class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

TEST_F(ScriptTimingTest, LifecycleGoesToTheApplicationAndScreenshotsAndQuitToTheHost)
{
    // This object is not handed to sendScriptFrame; constructing it is enough to make it the
    // application that receives the lifecycle calls.
    RecordingApplication app;
    std::vector<std::string> screenshots;
    EXPECT_TRUE(desktop::sendScriptFrame({{Type::Background, {}, ""}, {Type::Screenshot, {}, "a.png"}}, screenshots));
    EXPECT_TRUE(desktop::sendScriptFrame({{Type::Foreground, {}, ""}}, screenshots));
    // A false answer is how the host learns that the script wants to quit.
    EXPECT_FALSE(desktop::sendScriptFrame({{Type::Quit, {}, ""}}, screenshots));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    // The path is only handed back for the host to act on, and the later calls leave the list as
    // it was.
    EXPECT_EQ(screenshots, std::vector<std::string>{"a.png"});
}

} // namespace
