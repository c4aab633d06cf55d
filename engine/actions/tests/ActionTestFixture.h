#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace actiontests {

/// A running scene with one node on it, and frame counting from the next frame stepped.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        harness.runScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }

    /// Steps one frame at a time until `happened` holds and gives the number of frames stepped (the first frame
    /// after the call is frame 1), or 0 when it has not happened within `limit` frames.
    int framesUntil(const std::function<bool()>& happened, int limit = 1000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            harness.step();
            if (happened()) return frame;
        }
        return 0;
    }

    /// Frames the director has finished.
    static int framesDone() { return static_cast<int>(engine::Director::getInstance()->getTotalFrames()); }
    /// For callbacks: the number of the frame being run (the director counts a frame once it is over), so a
    /// callback on the first frame after `start = framesDone()` records `start + 1`.
    static int currentFrame() { return framesDone() + 1; }

    engine::testing::Harness harness;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

} // namespace actiontests
