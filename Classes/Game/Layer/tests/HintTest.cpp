/*
 * Tests the hint feature of the play layer: the copy of the board that shows the solution, the
 * popup that sells it, and the overlay that displays it. play() installs a stage with its hint
 * sequence, starts the game and returns the layer; taps and drags then go through PlayWorld, and
 * the helpers find popup and overlay again in the scene graph by tag. Coins and the bought flag
 * are kept per player and per stage outside the layer, so a test sets them up before the step that
 * reads them. Blocks are identified by their place in the stage list, which is also the id a
 * MoveModel names.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "App/PrivateUserDefault.h"
#include "Bridge/PlatformEvents.h"
#include "Game/Sprite/BlockSprite.h"
#include "Scene/ShopScene.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace play;

// Short names that keep the stage tables below on one line.
constexpr BlockType V = BlockTypeVertical;
constexpr BlockType H = BlockTypeHorizontal;
constexpr BlockKind O = BlockKindObstacle;
constexpr BlockKind P = BlockKindPlayer;

constexpr float kTolerance = 1e-3f;

// A stage of three blocks; the car's column is free down to the bottom edge.
const std::vector<Line> kStage = {{0, 0, H, O, 2}, {5, 1, V, O, 2}, {3, 1, V, P, 2}};

/// The pieces of the cost popup, found in the scene graph.
struct Popup {
    engine::Menu* menu = nullptr;
    engine::Node* picture = nullptr;
    engine::Label* price = nullptr;
    engine::MenuItem* yes = nullptr;
    engine::MenuItem* no = nullptr;
};

class HintTest : public ::testing::Test {
protected:
    // The language is passed into the world's constructor, so it is in force before anything that
    // depends on it is built. The default value lets plain TEST_F tests construct the fixture
    // without arguments.
    explicit HintTest(engine::LanguageType language = engine::LanguageType::English) : world(withLanguage(language))
    {
    }

    GameLayerNewStage* play(const std::vector<Line>& lines = kStage, const std::vector<MoveModel>& hint = {},
                            int level = 1, int stage = 1)
    {
        // The stage data has to be in place before the game starts, because the layer builds its
        // blocks from it.
        world.useStage(lines, hint, level, stage);
        world.startGame();
        return world.layer();
    }

    engine::Node* hintLayer() const { return world.layer()->getChildByTag(200); }

    Popup popup() const
    {
        Popup found;
        found.menu = dynamic_cast<engine::Menu*>(world.layer()->getChildByTag(205));
        // With no popup open, every field stays null; tests use that to tell open from closed.
        if (!found.menu) return found;
        // The popup is nested: the menu's first item is the dimmed background, its image carries
        // the picture, and the picture holds the price label and a second menu with yes before no.
        // The pointers are good only while the popup is open, so tests call popup() again after a
        // change.
        auto* dim = dynamic_cast<engine::MenuItemSprite*>(PlayWorld::item(found.menu, 0))->getNormalImage();
        found.picture = dim->getChildren().at(0);
        for (engine::Node* child : found.picture->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.price = label;
            if (auto* answers = dynamic_cast<engine::Menu*>(child)) {
                found.yes = PlayWorld::item(answers, 0);
                found.no = PlayWorld::item(answers, 1);
            }
        }
        return found;
    }

    engine::MenuItem* closeButton() const
    {
        // Tag 206 is a menu whose first item holds a picture, and the close button sits in another
        // menu inside that picture.
        auto* stopper = dynamic_cast<engine::Menu*>(hintLayer()->getChildByTag(206));
        auto* picture = dynamic_cast<engine::MenuItemSprite*>(PlayWorld::item(stopper, 0))->getNormalImage();
        return PlayWorld::item(dynamic_cast<engine::Menu*>(picture->getChildren().at(0)), 0);
    }

    bool menusEnabled() const
    {
        return world.leftMenu()->isEnabled() && world.rightMenu()->isEnabled() && world.shopMenu()->isEnabled();
    }

    /// The stage's place among all stages, counted from 1.
    static int hintIndex(int level, int stage) { return static_cast<int>(PuzzleRules::stageIndex(level, stage)) + 1; }

    PlayWorld world;
};

// One hint sequence and the cells the hint board must show for it. Ids follow kStage: 0 starts at
// (0, 0), 1 at (5, 1) and 2 at (3, 1).
struct BoardCase {
    const char* name;
    std::vector<MoveModel> hint;
    /// Block id -> the cell it shows on the hint board.
    std::map<int, std::pair<int, int>> cells;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

class HintBoardTest : public HintTest, public ::testing::WithParamInterface<BoardCase> {};

// A MoveModel holds a block id, then the target column and row, not a distance. In the third case
// block 0 goes to column 4 and later to column 1, so it must end at 1. Id 7 does not exist in a
// stage of three blocks, and the move after it must still be carried out. The names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintBoardTest,
    ::testing::Values(
        BoardCase{"EmptySequenceLeavesTheStartCells", {}, {{0, {0, 0}}, {1, {5, 1}}, {2, {3, 1}}}},
        BoardCase{"EveryMoveIsMade",
                  {MoveModel(1, 5, 3), MoveModel(0, 2, 0), MoveModel(2, 3, 5)},
                  {{0, {2, 0}}, {1, {5, 3}}, {2, {3, 5}}}},
        BoardCase{"TheLastMoveOfABlockDecides",
                  {MoveModel(0, 4, 0), MoveModel(1, 5, 4), MoveModel(0, 1, 0)},
                  {{0, {1, 0}}, {1, {5, 4}}, {2, {3, 1}}}},
        BoardCase{"AMoveOfNoBlockIsSkipped",
                  {MoveModel(7, 1, 1), MoveModel(2, 3, 4)},
                  {{0, {0, 0}}, {1, {5, 1}}, {2, {3, 4}}}}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

TEST_P(HintBoardTest, ShowsEveryBlockWhereTheSequenceLeavesIt)
{
    GameLayerNewStage* layer = play(kStage, GetParam().hint);
    ASSERT_EQ(layer->getHintBlocks().size(), 3u);
    for (BlockSprite* block : layer->getHintBlocks()) {
        SCOPED_TRACE(block->getId());
        // at() throws for an id missing from the table, so an unexpected block fails the test
        // instead of being compared with a default cell.
        auto [col, row] = GetParam().cells.at(block->getId());
        EXPECT_EQ(block->getCurrentX(), col);
        EXPECT_EQ(block->getCurrentY(), row);
        // The cell and the position on screen are checked separately, since a block could have one
        // updated without the other.
        const Vec2 corner = PlayWorld::geometry().cellCorner(col, row);
        EXPECT_NEAR(block->getPositionX(), corner.x, kTolerance);
        EXPECT_NEAR(block->getPositionY(), corner.y, kTolerance);
    }
    // The live board is untouched.
    EXPECT_EQ(layer->getBoardBlocks().at(0)->getCurrentX(), 0);
}

TEST_F(HintTest, ShippedStageTakesTheSequenceItsBlocksName)
{
    world.useShippedData();
    world.goTo(1, 12);
    world.startGame();
    GameLayerNewStage* layer = world.layer();
    // Level 1 stage 12 is tile-map stage 11 of the play order, so its hint is the tile-map file's sequence 11.
    std::vector<MoveModel> expected = DataHelper::getInstance()->getHintByDataTypeAndIndex(true, 11);
    ASSERT_EQ(layer->getHintMoves().size(), expected.size());
    // Guards the call to back() further down, which is undefined on an empty vector.
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layer->getHintMoves()[i].getBlockId(), expected[i].getBlockId());
        EXPECT_EQ(layer->getHintMoves()[i].getX(), expected[i].getX());
        EXPECT_EQ(layer->getHintMoves()[i].getY(), expected[i].getY());
    }
    // Only the final move is sure to still show on the board, because no later move can have
    // shifted its block.
    const MoveModel& last = expected.back();
    BlockSprite* moved = layer->getHintBlocks().at(static_cast<std::size_t>(last.getBlockId()));
    EXPECT_EQ(moved->getCurrentX(), last.getX());
    EXPECT_EQ(moved->getCurrentY(), last.getY());
}

// The stage is given a hint move on purpose: with no blocks to apply it to, the layer must drop it
// and still start.
TEST_F(HintTest, StageWithoutBlocksHasNoHint)
{
    GameLayerNewStage* layer = play({}, {MoveModel(0, 1, 1)});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getBoardBlocks().empty());
    EXPECT_TRUE(layer->getHintMoves().empty());
}

TEST_F(HintTest, OverlayIsBuiltHiddenAroundTheSolvedBoard)
{
    GameLayerNewStage* layer = play();
    engine::Node* overlay = hintLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 200);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getScale(), world.manager()->getPortraitDeviceScale());

    std::vector<int> tags;
    for (engine::Node* child : overlay->getChildren()) tags.push_back(child->getTag());
    // Children come back in drawing order: four pieces under tag 201, then the board, then the
    // menu with the close button on top.
    EXPECT_EQ(tags, (std::vector<int>{201, 201, 201, 201, 203, 206}));

    engine::Node* board = overlay->getChildByTag(203);
    for (BlockSprite* block : layer->getHintBlocks()) {
        EXPECT_EQ(block->getParent(), board);
        EXPECT_EQ(block->getLocalZOrder(), 204);
    }

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vector<engine::Node*>& dims = overlay->getChildren();
    engine::Node* upperDim = dims.at(0);
    engine::Node* frame = dims.at(1);
    engine::Node* lowerDim = dims.at(3);
    const float frameBottom = frame->getBoundingBox().getMinY();
    EXPECT_EQ(upperDim->getContentSize(), engine::Size(3 * win.width, 3 * win.height));
    // The two dims meet at the frame's bottom edge, the upper one rising from it and the lower one
    // ending at it, with no gap or overlap. Both run from one window width left of the origin to
    // one width beyond the right side, so a 320-wide window is covered from -320 to 640.
    EXPECT_EQ(upperDim->getPosition(), Vec2(-win.width, frameBottom));
    EXPECT_EQ(lowerDim->getContentSize(), engine::Size(3 * win.width, win.height));
    EXPECT_EQ(lowerDim->getPosition(), Vec2(-win.width, frameBottom - win.height));
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    EXPECT_EQ(frame->getChildren().at(0)->getLocalZOrder(), -1);
    EXPECT_EQ(frame->getChildren().at(0)->getContentSize(), frame->getContentSize());

    engine::MenuItem* close = closeButton();
    EXPECT_EQ(close->getAnchorPoint(), Vec2(0.5f, 1.0f));
    // The button hangs from its top edge, so a top at 1.5 heights above the frame's bottom leaves
    // half a height free beneath it.
    EXPECT_NEAR(close->getPositionY(), frameBottom + 1.5f * close->getContentSize().height, kTolerance);
}

// The price depends on the level: the tests here expect 2 coins at level 3, 3 at level 5 and 4 at
// level 8. The overlay stays hidden while the popup is asking.
TEST_F(HintTest, PopupAsksThePriceOfTheLevel)
{
    world.manager()->setTotalHintCoins(10);
    play(kStage, {}, 5, 9);
    world.takeSounds();
    world.tapHint();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    Popup shown = popup();
    ASSERT_NE(shown.menu, nullptr);
    EXPECT_EQ(shown.menu->getLocalZOrder(), 205);
    ASSERT_NE(shown.price, nullptr);
    EXPECT_EQ(shown.price->getString(), "3");
    EXPECT_EQ(shown.price->getTextColor(), engine::Color4B(20, 120, 172, 255));
    EXPECT_FALSE(hintLayer()->isVisible());
}

// A balance and whether it is enough for a price of two coins; 1 and 2 are the values on either
// side of the limit.
struct CoinsCase {
    int coins;
    bool yesEnabled;
};

// gtest finds this by argument-dependent lookup, so it has to stand in the same namespace as the
// struct.
void PrintTo(const CoinsCase& c, std::ostream* os)
{
    *os << c.coins << " coins";
}

class CostPopupCoinsTest : public HintTest, public ::testing::WithParamInterface<CoinsCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, CostPopupCoinsTest,
                         ::testing::Values(CoinsCase{0, false}, CoinsCase{1, false}, CoinsCase{2, true},
                                           CoinsCase{9, true}));

TEST_P(CostPopupCoinsTest, YesNeedsThePrice)
{
    world.manager()->setTotalHintCoins(GetParam().coins);
    play(kStage, {}, 3, 4); // level 3: two coins
    world.tapHint();
    ASSERT_NE(popup().yes, nullptr);
    EXPECT_EQ(popup().yes->isEnabled(), GetParam().yesEnabled);
    // No must work whatever the balance is, or a player without coins could not leave the popup.
    EXPECT_TRUE(popup().no->isEnabled());
}

// Follows one purchase through all it touches: 2 coins minus a price of 2 leaves 0, the hint
// button's label is refreshed, the bought flag is stored, and the popup gives way to the overlay
// with the menus switched off.
TEST_F(HintTest, BuyingWithExactlyThePriceSpendsItAndOpensTheOverlay)
{
    world.manager()->setTotalHintCoins(2);
    GameLayerNewStage* layer = play(kStage, {}, 3, 4);
    world.tapHint();
    world.takeSounds();
    world.tap(popup().yes);

    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
    auto* count = dynamic_cast<engine::Label*>(PlayWorld::item(world.rightMenu(), 1)->getChildren().back());
    EXPECT_EQ(count->getString(), "0");
    EXPECT_TRUE(layer->getIsHintUsed());
    EXPECT_TRUE(PrivateUserDefault::getIsUsedHintForStage(hintIndex(3, 4)));
    // The neighbouring stage is checked too, to show that the flag belongs to one stage and not to
    // the level.
    EXPECT_FALSE(PrivateUserDefault::getIsUsedHintForStage(hintIndex(3, 5)));
    EXPECT_EQ(layer->getChildByTag(205), nullptr);
    EXPECT_TRUE(hintLayer()->isVisible());
    EXPECT_FALSE(world.leftMenu()->isEnabled());
    EXPECT_FALSE(world.rightMenu()->isEnabled());
    EXPECT_FALSE(world.shopMenu()->isEnabled());

    // The purchase outlives the game: after a restart the coins stay spent and the hint stays bought.
    PlayWorld::resetSingletons();
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
    world.goTo(3, 4);
    world.startGame();
    EXPECT_TRUE(world.layer()->getIsHintUsed());
}

TEST_F(HintTest, YesWithoutEnoughCoinsDoesNothingAndNoClosesThePopup)
{
    world.manager()->setTotalHintCoins(1);
    GameLayerNewStage* layer = play(kStage, {}, 3, 4);
    world.tapHint();
    world.takeSounds();
    world.tap(popup().yes);
    // Silence shows that the disabled item did not react at all; a working button would have left
    // its sound in the journal.
    EXPECT_TRUE(world.takeSounds().empty());
    EXPECT_NE(layer->getChildByTag(205), nullptr);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 1);

    world.tap(popup().no);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    world.harness.step();
    EXPECT_EQ(layer->getChildByTag(205), nullptr);
    EXPECT_FALSE(layer->getIsHintUsed());
    EXPECT_FALSE(hintLayer()->isVisible());
    EXPECT_TRUE(menusEnabled());
}

// The popup has to judge the balance at the time it opens, not the one the stage started with.
// Paying 2 coins leaves 0, so exactly 2 were there when yes was tapped.
TEST_F(HintTest, YesFollowsTheCoinsEarnedInTheShopOverlay)
{
    play(kStage, {}, 3, 4);
    world.tapShop();
    ShopScene* shop = dynamic_cast<ShopScene*>(world.layer()->getChildByTag(208));
    ASSERT_NE(shop, nullptr);
    // The event carries a pointer to this value, so it has to stay alive while the events are
    // dispatched.
    const engine::Value watched(true);
    for (int video = 0; video < 2; ++video) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(PlatformEvents::VideoCompleted,
                                                                                   &watched);
    }
    // The shop must be closed first, and the step lets it go, before the hint button is tapped.
    world.tap(shop->getChildByTag(6)->getChildren().at(0));
    world.harness.step();

    world.tapHint();
    ASSERT_NE(popup().yes, nullptr);
    EXPECT_TRUE(popup().yes->isEnabled());
    world.tap(popup().yes);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
    EXPECT_TRUE(hintLayer()->isVisible());
}

TEST_F(HintTest, HintBoughtInAnEarlierGameOpensAtOnce)
{
    world.manager()->setTotalHintCoins(5);
    // Stored before play(), so the layer finds the flag when it starts. The hint then opens
    // without a popup, and the 5 coins stay untouched because nothing is charged twice.
    PrivateUserDefault::setIsUsedHintForStage(hintIndex(2, 30), true);
    GameLayerNewStage* layer = play(kStage, {}, 2, 30);
    EXPECT_TRUE(layer->getIsHintUsed());
    world.tapHint();
    EXPECT_EQ(layer->getChildByTag(205), nullptr);
    EXPECT_TRUE(hintLayer()->isVisible());
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 5);
}

TEST_F(HintTest, ClosingHidesTheOverlayAndGivesBackTheButtonsAndTheBoard)
{
    PrivateUserDefault::setIsUsedHintForStage(hintIndex(1, 1), true);
    GameLayerNewStage* layer = play();
    // Block 0 is moved two cells to the right before the overlay opens. That the undo brings it
    // back from column 2 to 0 afterwards shows that neither the board nor its undo list was lost
    // meanwhile.
    world.dragCells(0, 0, 2, 0);
    world.tapHint();
    ASSERT_TRUE(hintLayer()->isVisible());
    world.takeSounds();
    world.tap(closeButton());

    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    EXPECT_FALSE(hintLayer()->isVisible());
    EXPECT_TRUE(menusEnabled());
    EXPECT_EQ(layer->getBoardBlocks().at(0)->getCurrentX(), 2);
    world.tapUndo();
    EXPECT_EQ(layer->getBoardBlocks().at(0)->getCurrentX(), 0);
}

// Uses two fingers: touch 0 holds the car while touch 1 opens the overlay and later closes it.
// Closing normally turns the menus back on, but must not do so once the stage is cleared.
TEST_F(HintTest, ClosingAfterTheClearBeganUnderTheOverlayKeepsTheButtonsOff)
{
    PrivateUserDefault::setIsUsedHintForStage(hintIndex(1, 1), true);
    GameLayerNewStage* layer = play();
    Vec2 car = PlayWorld::cell(3, 1);
    world.harness.touchDown(car, 0);
    // Both moves are measured from the starting point, not from each other. The first takes the
    // car from row 1 to row 2; the later one, four cells from the start, takes it to row 5 and
    // wins.
    world.harness.touchMove(PlayWorld::offset(car, 0, 1), 0);
    world.harness.tap(PlayWorld::centerOf(PlayWorld::item(world.rightMenu(), 1)), 1);
    ASSERT_TRUE(hintLayer()->isVisible());
    // The drag that was claimed before the overlay opened goes on to the win.
    world.harness.touchMove(PlayWorld::offset(car, 0, 4), 0);
    ASSERT_TRUE(layer->getIsCleared());

    world.harness.tap(PlayWorld::centerOf(closeButton()), 1);
    EXPECT_FALSE(hintLayer()->isVisible());
    EXPECT_FALSE(world.leftMenu()->isEnabled());
    EXPECT_FALSE(world.rightMenu()->isEnabled());
    EXPECT_FALSE(world.shopMenu()->isEnabled());
}

// The same drag is tried under the popup and under the overlay. Besides the unmoved block, the
// touching flag and the empty undo list show that the board did not even begin to handle it.
TEST_F(HintTest, PopupAndOverlayKeepTouchesFromTheBoard)
{
    world.manager()->setTotalHintCoins(3);
    GameLayerNewStage* layer = play();
    world.tapHint();
    world.dragCells(0, 0, 2, 0);
    EXPECT_EQ(layer->getBoardBlocks().at(0)->getCurrentX(), 0);
    EXPECT_FALSE(layer->getIsTouching());

    world.tap(popup().yes);
    ASSERT_TRUE(hintLayer()->isVisible());
    world.dragCells(0, 0, 2, 0);
    EXPECT_EQ(layer->getBoardBlocks().at(0)->getCurrentX(), 0);
    EXPECT_TRUE(layer->getUndoMoves().empty());
}

// What the price label looks like in one device language; across is its horizontal place as a
// fraction of the picture's width.
struct LanguageCase {
    const char* name;
    engine::LanguageType language;
    const char* text;
    float across;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PriceLabelTest : public HintTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // GetParam() is static and gtest sets the parameter before building the fixture, so it can be
    // used here although the HintTest base is constructed first.
    PriceLabelTest() : HintTest(GetParam().language) {}
};

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceLabelTest,
    ::testing::Values(LanguageCase{"Japanese", engine::LanguageType::Japanese, "4個", 0.59f},
                      LanguageCase{"English", engine::LanguageType::English, "4", 0.69f},
                      LanguageCase{"French", engine::LanguageType::French, "4", 0.69f}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Japanese adds a counter word to the number and has a picture of its own, with the label further
// left to suit. English and French share the other picture and the bare number, so a language
// without its own picture falls back to the English one. The height is the same for all.
TEST_P(PriceLabelTest, TakesTheFormOfTheDeviceLanguage)
{
    play(kStage, {}, 8, 60); // level 8: four coins
    world.tapHint();
    Popup shown = popup();
    ASSERT_NE(shown.price, nullptr);
    EXPECT_EQ(shown.price->getString(), GetParam().text);
    const engine::Size size = shown.picture->getContentSize();
    EXPECT_NEAR(shown.price->getPositionX(), GetParam().across * size.width, kTolerance);
    EXPECT_NEAR(shown.price->getPositionY(), 0.76f * size.height, kTolerance);
    const std::string key = GetParam().language == engine::LanguageType::Japanese ? "popup_use_hint.png"
                                                                                   : "popup_use_hint_en.png";
    auto* picture = dynamic_cast<engine::Sprite*>(shown.picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(key));
}

TEST_F(HintTest, BrokenLanguageTableStillGivesAPopupThatCloses)
{
    // The temporary stream is closed at the end of this statement, so the cut-off table is fully
    // written before anything reads it.
    std::ofstream(world.harness.writablePath() + "language_code.json") << "{ \"popup_use_hint\": ";
    // The writable folder comes first in the search order, so the broken table is found ahead of
    // the shipped one.
    engine::FileUtils::getInstance()->setSearchPaths({world.harness.writablePath(), "images", "data", "fonts"});
    // Makes the table be loaded anew, this time the broken one. The coins are set after it, so the
    // reset cannot take them away.
    PlayWorld::resetSingletons();
    world.manager()->setTotalHintCoins(3);
    engine::testing::LogCapture log;
    GameLayerNewStage* layer = play();
    ASSERT_NE(layer, nullptr);

    world.tapHint();
    Popup shown = popup();
    ASSERT_NE(shown.picture, nullptr);
    // The picture has no size without its sprite frame, but it is still created, and so the
    // answers it carries exist and no can close the popup.
    EXPECT_EQ(shown.picture->getContentSize(), engine::Size::ZERO);
    ASSERT_NE(shown.no, nullptr);
    world.tap(shown.no);
    EXPECT_EQ(layer->getChildByTag(205), nullptr);
    EXPECT_TRUE(log.contains("no sprite frame ''"));
}

} // namespace
