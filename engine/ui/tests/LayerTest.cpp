/*
 * Drives a layer subclass that writes its touch callbacks into a journal, and checks the order and
 * deltas of one drag and then that the layer hears nothing once touch is off.
 */
#include "engine/base/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LayerTest, TakesTouchesOneByOneUntilTouchIsTurnedOff)
{
    std::vector<std::string> journal; // outlives the harness, whose teardown cancels touches still down
    testing::Harness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    struct Claiming : Layer {
        std::vector<std::string>* journal;
        bool onTouchBegan(Touch* t, Event*) override
        {
            journal->push_back("began " + std::to_string(static_cast<int>(t->getLocation().x)));
            return true;
        }
        void onTouchMoved(Touch* t, Event*) override
        {
            journal->push_back("moved by " + std::to_string(static_cast<int>(t->getDelta().x)));
        }
        void onTouchEnded(Touch*, Event*) override { journal->push_back("ended"); }
    };
    auto* layer = new Claiming();
    layer->init();
    layer->autorelease();
    layer->journal = &journal;
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // Two steps over 20 units give two moves of 10 each; the release at the last position adds no
    // further move.
    harness.drag({10, 0}, {30, 0}, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"began 10", "moved by 10", "moved by 10", "ended"}));
    // The journal already holds four entries, so a size still at 4 after the tap shows that no
    // callback ran.
    layer->setTouchEnabled(false);
    harness.tap({1, 1});
    EXPECT_EQ(journal.size(), 4u);
}

} // namespace
} // namespace engine
