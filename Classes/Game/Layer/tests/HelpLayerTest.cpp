/*
 * Checks the help overlay from opening to self-removal, on top of a screen that has a button of
 * its own at the same spot. Taps go through the harness like real touches, and the button below
 * and the overlay's close callback both write into one journal, so its contents show who reacted
 * and in what order. The overlay closes over several frames, so tests step time before they read
 * the result.
 */
#include "Game/Layer/HelpLayer.h"

#include "Game/Layer/tests/PlayWorld.h"
#include "Utils/GameViewHelper.h"

#include "engine/director/VisibleRect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Journal = std::vector<std::string>;

// Compares by sprite frame and not by file. A null node, or one that is not a sprite, gives false,
// because the cast then yields null.
bool shows(const engine::Node* node, const std::string& name)
{
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

class HelpLayerTest : public ::testing::Test {
protected:
    HelpLayerTest()
    {
        // The frames must be in the cache before a HelpLayer is created or shows() looks them up
        // by name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("help_gameimage.plist");
        scene = engine::Scene::create();
        world.harness.runScene(scene);
        // The screen under the overlay: a button at the centre.
        engine::MenuItem* under = engine::MenuItem::create([this](engine::Ref*) { journal.push_back("under"); });
        under->setContentSize(engine::Size(80, 40));
        scene->addChild(engine::Menu::create(under));
    }

    // Order 10 puts the overlay above the menu below it. The one frame lets it enter the running
    // scene before a test taps.
    HelpLayer* open(std::function<void()> onClose)
    {
        help = HelpLayer::create(onClose);
        scene->addChild(help, 10);
        world.harness.step();
        return help;
    }

    HelpLayer* openJournaling()
    {
        // The lambda reads help when the overlay closes, not now, so it sees the pointer open()
        // has stored by then. The text it writes tells whether the overlay was still in the scene
        // at that moment.
        return open([this] { journal.push_back(help->getParent() ? "callback, still shown" : "callback, gone"); });
    }

    engine::MenuItem* backdrop() const
    {
        return dynamic_cast<engine::MenuItem*>(help->getChildByTag(1)->getChildren().at(0));
    }
    engine::Node* page() const { return help->getChildByTag(2); }

    // Members are destroyed in reverse order, so the lambdas that write here still have a valid
    // vector while the world is torn down.
    Journal journal; // outlives the harness
    play::PlayWorld world;
    engine::Scene* scene = nullptr;
    HelpLayer* help = nullptr;
};

TEST_F(HelpLayerTest, ShowsTheBackdropAndTheOnePageOnly)
{
    openJournaling();
    const Vec2 scale = GameViewHelper::getBGScaleRate();
    EXPECT_EQ(help->getContentSize(), engine::Director::getInstance()->getWinSize());
    ASSERT_EQ(help->getChildrenCount(), 2u);
    engine::Node* menu = help->getChildByTag(1);
    EXPECT_EQ(menu->getLocalZOrder(), 1);
    EXPECT_EQ(menu->getPosition(), engine::VisibleRect::center());
    auto* item = dynamic_cast<engine::MenuItemSprite*>(backdrop());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(shows(item->getNormalImage(), "help_back.png"));
    // The backdrop is stretched on each axis separately, while the page takes the smaller of the
    // two factors and so keeps its proportions and fits both ways.
    EXPECT_FLOAT_EQ(item->getScaleX(), scale.x);
    EXPECT_FLOAT_EQ(item->getScaleY(), scale.y);
    EXPECT_TRUE(shows(page(), "help_help.png"));
    EXPECT_EQ(page()->getLocalZOrder(), 2);
    EXPECT_EQ(page()->getPosition(), engine::VisibleRect::center());
    EXPECT_FLOAT_EQ(page()->getScale(), std::min(scale.x, scale.y));
}

// The first tap disables the backdrop at once, so the second cannot start another close. Both
// pictures are transparent after 0.2 s, but the callback waits longer: it has not run 5 frames
// after the second tap and has run 13 frames later, exactly once.
TEST_F(HelpLayerTest, ATapFadesOutAndTheCallbackRunsJustBeforeTheRemoval)
{
    openJournaling();
    world.harness.tap(engine::VisibleRect::center());
    EXPECT_FALSE(backdrop()->isEnabled());
    world.harness.stepSeconds(0.2f);
    EXPECT_EQ(backdrop()->getOpacity(), 0);
    EXPECT_EQ(page()->getOpacity(), 0);
    world.harness.tap(engine::VisibleRect::center()); // a second tap during the close
    world.harness.step(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(help->getParent(), scene);
    world.harness.step(13);
    EXPECT_EQ(journal, (Journal{"callback, still shown"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "the overlay removed itself";
}

TEST_F(HelpLayerTest, TheMenuUnderTheOverlayGetsNoTouch)
{
    openJournaling();
    world.harness.tap(engine::VisibleRect::center());
    // Half a second covers the whole close. The journal would hold "under" as well if the tap had
    // passed through.
    world.harness.stepSeconds(0.5f);
    EXPECT_EQ(journal, (Journal{"callback, still shown"}));
}

TEST_F(HelpLayerTest, MovingToAPageOutOfRangeOrToTheShownOneDoesNothing)
{
    openJournaling();
    const Vec2 place = page()->getPosition();
    // There is a single page, so 0 is the one shown and -1 and 1 lie just outside the range. The
    // wait gives a wrongly started movement time to show.
    for (int index : {-1, 0, 1}) {
        help->moveHelpTo(index);
        world.harness.stepSeconds(0.6f);
        EXPECT_EQ(help->getHelpPageIndex(), 0) << index;
        EXPECT_EQ(page()->getPosition(), place) << index;
    }
}

TEST_F(HelpLayerTest, AnEmptyCallbackIsSkipped)
{
    // A null callback makes an empty std::function, and calling that would throw. The overlay has
    // to skip it and still remove itself, which leaves just the menu below.
    open(nullptr);
    world.harness.tap(engine::VisibleRect::center());
    world.harness.stepSeconds(0.5f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(journal.empty());
}

} // namespace
