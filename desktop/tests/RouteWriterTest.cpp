/*
 * Takes the hint drags of stage 1-1 through the whole chain, from route text to parsed frames to
 * touches in a running game, and checks that the stage is cleared.
 */
#include "desktop/Script.h"
#include "desktop/route/RouteWriter.h"

#include "App/GameManager.h"
#include "Game/Layer/tests/PlayWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The route's drags, played as the program plays a script, clear the stage they were written for.
TEST(RouteWriterTest, HintDragsPlayedAsAScriptClearTheStage)
{
    std::string text;
    {
        // The block ends the writer's life before PlayWorld is built; only the text is carried
        // over.
        route::RouteWriter route;
        for (const route::RouteWriter::Drag& drag : route.hintDrags(1, 1)) {
            route.drag(drag.from, drag.to, 0.2f).wait(0.2f);
        }
        text = route.text();
    }
    desktop::Script script;
    std::string error;
    ASSERT_TRUE(desktop::parseScript(text, "route", script, error)) << error;

    play::PlayWorld world;
    world.useShippedData();
    world.goTo(1, 1);
    world.startGame();
    for (const auto& frame : script.frames) {
        std::vector<std::string> screenshots;
        desktop::sendScriptFrame(frame, screenshots);
        world.harness.step();
    }
    EXPECT_TRUE(world.layer()->getIsCleared());
    // The layer's cleared flag is checked first; the manager's record is checked after two more
    // seconds of play.
    world.harness.stepSeconds(2);
    EXPECT_TRUE(world.manager()->isClearStage(1, 1));
}

} // namespace
