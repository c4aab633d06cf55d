#pragma once

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace scenetests {

/// A drawing harness (640 x 1136 pixels over a 320 x 568 window, content scale 2, two pixels a unit) whose
/// writable folder is also the only search path, so that a test writes the files it loads there.
class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() : harness(options())
    {
        harness.director()->setContentScaleFactor(2);
        engine::FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
        scene = engine::Scene::create();
    }

    static engine::testing::Harness::Options options()
    {
        engine::testing::Harness::Options o;
        o.drawing = true;
        return o;
    }

    void writeFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(harness.writablePath() + name) << text;
    }

    /// Draws one frame of `scene` (running it first when it does not run yet).
    void draw()
    {
        if (harness.director()->getRunningScene() == scene) {
            harness.step();
        } else {
            harness.runScene(scene);
        }
    }

    ::testing::AssertionResult pixelIs(const engine::Vec2& point, const engine::Color4B& expected, int tolerance = 3)
    {
        return engine::testing::colorNear(harness.pixelAt(point), expected, tolerance)
               << " at (" << point.x << ", " << point.y << ")";
    }

    static constexpr engine::Color4B RED{255, 0, 0, 255};
    static constexpr engine::Color4B GREEN{0, 255, 0, 255};
    static constexpr engine::Color4B BLUE{0, 0, 255, 255};
    static constexpr engine::Color4B WHITE{255, 255, 255, 255};
    static constexpr engine::Color4B BLACK{0, 0, 0, 255};

    engine::testing::Harness harness;
    engine::Scene* scene = nullptr;
};

} // namespace scenetests
