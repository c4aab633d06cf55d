// The tile-map layer's hint: the dialog that sells it for hint coins and the board that shows the solved layout.

#include "Game/Layer/tests/TileMapWorld.h"

#include "App/PrivateUserDefault.h"
#include "Game/Sprite/BlockSprite.h"
#include "Game/Sprite/PlayerBodySprite.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using play::kButtonSound;
using tilemap::TileMapWorld;

// dialog() finds the open dialog by this tag among the layer's children, and the tests take a null
// result to mean that it has closed.
constexpr int kDialogTag = 205;
// The first two numbers of a line are the piece's start column and row, and the last is its id:
// "4,5,1,1,2,2" is piece 2 at column 4, row 5.
const std::vector<std::string> kStage = {"3,0,0,2,2,0", "0,2,0,1,2,1", "4,5,1,1,2,2", "6,6,2,1,1,3"};

/// Every node of type T under `node`, depth first.
template <class T>
void collect(engine::Node* node, std::vector<T*>& found)
{
    // A match is added before its own subtree is searched, so `found` keeps tree order, on which
    // the callers' front() and back() rely. `node` itself is not tested.
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        collect(child, found);
    }
}

// Builds a stage with a chosen hint and coin balance, then works the dialog and the board through
// taps. build() has to run first, since the helpers go through `layer`.
class TileMapHintTest : public ::testing::Test {
protected:
    // The language is a constructor argument because `world` takes it when it is constructed; a
    // derived fixture could not pass it in later.
    explicit TileMapHintTest(engine::LanguageType language = engine::LanguageType::English)
        : world(play::withLanguage(language))
    {
    }

    /// The fixture stage as stage n, with `hint` as tile-map hint entry n - 1 (entries stop at 180).
    GameLayer* build(int n = 1, const std::vector<MoveModel>& hint = {}, int coins = 0)
    {
        world.writeMap(n, TileMapWorld::layout(kStage));
        std::vector<std::vector<MoveModel>> hints(180);
        // Stage n uses index n - 1, so stage 65 fills entry 64. For a stage above 180 there is no
        // entry to fill, and the list stays 180 empty hints.
        if (n <= 180) hints[static_cast<std::size_t>(n - 1)] = hint;
        // The scene helper loads the shipped lists only where they are empty.
        DataHelper::getInstance()->setTMMoves(hints);
        world.manager()->setTotalHintCoins(coins);
        layer = TileMapWorld::layerOf(world.runStage(n));
        // Drops the sounds of the stage's start, so that a test compares just the ones its own
        // taps cause.
        world.takeSounds();
        return layer;
    }

    void tapHelp()
    {
        std::vector<engine::Menu*> menus;
        for (engine::Node* child : layer->getChildren()) {
            if (child->getTag() == 16) menus.push_back(dynamic_cast<engine::Menu*>(child));
        }
        // The second menu tagged 16 is the right-hand one, and its second item is help. at()
        // throws if the header is laid out differently, instead of tapping something else.
        world.harness.tap(play::PlayWorld::centerOf(menus.at(1)->getChildren().at(1)));
    }

    // Raw pointers into the scene tree, null for a part that was not found. Read them before a tap
    // that closes the dialog.
    struct Dialog {
        engine::Label* price = nullptr;
        engine::MenuItem* yes = nullptr;
        engine::MenuItem* no = nullptr;
        engine::Node* frame = nullptr;
    };
    Dialog dialog() const
    {
        Dialog shown;
        engine::Node* root = layer->getChildByTag(kDialogTag);
        if (!root) return shown;
        std::vector<engine::Label*> labels;
        collect(root, labels);
        if (!labels.empty()) {
            shown.price = labels.front();
            // The first label in tree order is taken as the price, and its parent as the frame
            // against which the price's position is measured.
            shown.frame = shown.price->getParent();
        }
        std::vector<engine::Menu*> menus;
        collect(root, menus);
        if (!menus.empty()) {
            // The last menu in tree order holds the answers: item 0 is yes, item 1 is no.
            shown.yes = dynamic_cast<engine::MenuItem*>(menus.back()->getChildren().at(0));
            shown.no = dynamic_cast<engine::MenuItem*>(menus.back()->getChildren().at(1));
            // Without a label the frame is still reached through the menu, so a dialog that lacks
            // its price can be examined too.
            if (!shown.frame) shown.frame = menus.back()->getParent();
        }
        return shown;
    }

    /// Where the hint board shows each piece, by id: (column, row).
    std::map<int, std::pair<int, int>> boardLayout() const
    {
        std::map<int, std::pair<int, int>> cells;
        for (BlockSprite* piece : layer->getHintBlocks()) {
            // A non-fatal check, as the helper returns a value: a piece under the wrong parent is
            // reported and the remaining ones are still collected.
            EXPECT_EQ(piece->getParent(), layer->getHintBoardNode());
            cells[piece->getId()] = {piece->getCurrentX(), piece->getCurrentY()};
        }
        return cells;
    }

    TileMapWorld world;
    GameLayer* layer = nullptr;
};

struct PriceCase {
    const char* name;
    engine::LanguageType language;
    int level;
    int coins;
    const char* text;
    // The price's x as a fraction of the frame's width; it differs between the two languages.
    float across;
    bool yesEnabled;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const PriceCase& c, std::ostream* os)
{
    *os << c.name;
}

class HintPriceTest : public TileMapHintTest, public ::testing::WithParamInterface<PriceCase> {
protected:
    // GetParam() can be read here because GoogleTest sets the parameter before it constructs the
    // fixture.
    HintPriceTest() : TileMapHintTest(GetParam().language) {}
};

INSTANTIATE_TEST_SUITE_P(
    Cases, HintPriceTest,
    ::testing::Values(PriceCase{"Japanese", engine::LanguageType::Japanese, 5, 12, "03個", 0.59f, true},
                      PriceCase{"English", engine::LanguageType::English, 5, 12, "03", 0.69f, true},
                      PriceCase{"TooFewCoins", engine::LanguageType::English, 6, 2, "03", 0.69f, false},
                      PriceCase{"LevelNine", engine::LanguageType::Japanese, 9, 5, "05個", 0.59f, true}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

TEST_P(HintPriceTest, TheDialogShowsThePriceAndYesNeedsIt)
{
    const PriceCase& c = GetParam();
    // The first stage of the level, at 60 stages a level: level 5 gives 241 and level 9 gives 481.
    // These are all above 180, so no hint entry is involved.
    build((c.level - 1) * 60 + 1, {}, c.coins);
    tapHelp();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    const Dialog shown = dialog();
    ASSERT_NE(shown.price, nullptr);
    EXPECT_EQ(shown.price->getString(), c.text);
    EXPECT_NEAR(shown.price->getPositionX(), c.across * shown.frame->getContentSize().width, 1e-3f);
    EXPECT_NEAR(shown.price->getPositionY(), 0.76f * shown.frame->getContentSize().height, 1e-3f);
    ASSERT_NE(shown.yes, nullptr);
    EXPECT_EQ(shown.yes->isEnabled(), c.yesEnabled);

    world.harness.tap(play::PlayWorld::centerOf(shown.yes));
    // With 2 coins against a price of 3, the tap on the disabled button must leave both the dialog
    // and the coins as they were.
    if (!c.yesEnabled) {
        EXPECT_NE(layer->getChildByTag(kDialogTag), nullptr);
        EXPECT_EQ(world.manager()->getTotalHintCoins(), c.coins);
        return;
    }
    // 12 coins less 3 leave 9, shown as "09". In the level nine case 5 less 5 leave "00": a
    // balance equal to the price is enough.
    const int left = c.coins - world.manager()->getHintCoinsNeedByCurrentStageAndLevel();
    EXPECT_EQ(world.manager()->getTotalHintCoins(), left);
    char text[8];
    std::snprintf(text, sizeof text, "%02d", left);
    EXPECT_EQ(layer->getCoinLabel()->getString(), text);
    EXPECT_EQ(layer->getChildByTag(kDialogTag), nullptr);
    EXPECT_TRUE(layer->getHintLayer()->isVisible());
    EXPECT_TRUE(PrivateUserDefault::getIsUsedHintForStage((c.level - 1) * 60 + 1));
}

TEST_F(TileMapHintTest, NoClosesTheDialogWithoutAnyChange)
{
    build(1, {}, 4);
    tapHelp();
    const Dialog shown = dialog();
    ASSERT_NE(shown.no, nullptr);
    world.harness.tap(play::PlayWorld::centerOf(shown.no));
    EXPECT_EQ(layer->getChildByTag(kDialogTag), nullptr);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 4);
    EXPECT_FALSE(layer->getIsHintUsed());
    EXPECT_FALSE(PrivateUserDefault::getIsUsedHintForStage(1));
    EXPECT_FALSE(layer->getHintLayer()->isVisible());
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, kButtonSound}));
}

TEST_F(TileMapHintTest, AHintBoughtBeforeOpensTheBoardAtOnceAndCloses)
{
    // Set before build(), as the layer must already report the hint as used before the first tap.
    // The balance of 0 shows that nothing has to be paid again.
    PrivateUserDefault::setIsUsedHintForStage(1, true);
    build(1, {}, 0);
    EXPECT_TRUE(layer->getIsHintUsed());
    tapHelp();
    EXPECT_EQ(layer->getChildByTag(kDialogTag), nullptr);
    EXPECT_TRUE(layer->getHintLayer()->isVisible());
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});

    std::vector<engine::MenuItem*> items;
    collect(layer->getHintLayer(), items);
    ASSERT_EQ(items.size(), 2u); // the touch shield, the close button
    world.harness.tap(play::PlayWorld::centerOf(items.back()));
    EXPECT_FALSE(layer->getHintLayer()->isVisible());
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
}

TEST_F(TileMapHintTest, TheBoardShowsWhereTheLastMoveOfEachPieceLeavesIt)
{
    // Piece 1 moves three times; the move of an unknown piece 9 is skipped.
    build(1, {MoveModel(1, 0, 4), MoveModel(9, 2, 2), MoveModel(1, 0, 5), MoveModel(2, 2, 5), MoveModel(1, 0, 0)});
    // Piece 1 goes to rows 4, 5 and then 0, so it is expected at (0, 0). Pieces 0 and 3 have no
    // move and keep their start cells.
    const std::map<int, std::pair<int, int>> expected = {{0, {3, 0}}, {1, {0, 0}}, {2, {2, 5}}, {3, {6, 6}}};
    EXPECT_EQ(boardLayout(), expected);
    EXPECT_FALSE(layer->getHintLayer()->isVisible());
    EXPECT_EQ(layer->getHintLayer()->getLocalZOrder(), 200);
    const float scale = layer->getPlayerBody()->getNode()->getScaleX();
    for (BlockSprite* piece : layer->getHintBlocks()) EXPECT_FLOAT_EQ(piece->getScale(), scale);
}

TEST_F(TileMapHintTest, LevelTwoStageFiveUsesStageNumberSixtyFive)
{
    // Stage 65 is (2 - 1) * 60 + 5. The single coin has to cover the price, or the tap on yes
    // would buy nothing.
    build(65, {MoveModel(1, 0, 4)}, 1);
    EXPECT_EQ(layer->getHintMoves().size(), 1u);
    EXPECT_EQ(boardLayout().at(1), std::make_pair(0, 4));
    tapHelp();
    world.harness.tap(play::PlayWorld::centerOf(dialog().yes));
    EXPECT_TRUE(PrivateUserDefault::getIsUsedHintForStage(65));
    // The stage next to it must stay unmarked, which catches a mix-up of the index 64 with the
    // stage number 65.
    EXPECT_FALSE(PrivateUserDefault::getIsUsedHintForStage(64));
}

TEST_F(TileMapHintTest, AboveStage180TheBoardShowsTheStartLayout)
{
    build(181);
    EXPECT_TRUE(layer->getHintMoves().empty());
    const std::map<int, std::pair<int, int>> start = {{0, {3, 0}}, {1, {0, 2}}, {2, {4, 5}}, {3, {6, 6}}};
    EXPECT_EQ(boardLayout(), start);
}

TEST_F(TileMapHintTest, WithABrokenLanguageFileTheDialogOpensAndCloses)
{
    std::ofstream(world.harness.writablePath() + "language_code.json") << "{ \"popup_use_hint\": ";
    // The writable folder is listed ahead of the shipped ones, so that the truncated file is found
    // first.
    engine::FileUtils::getInstance()->setSearchPaths(
        {world.fixtures.path(), world.harness.writablePath(), "images", "data", "fonts", "sounds"});
    // Comes after the new search paths, so that the singletons load through them, and before
    // build(), which puts the hints and coins into the singletons.
    play::PlayWorld::resetSingletons();
    engine::testing::LogCapture log;
    build(1, {}, 3);
    tapHelp();
    const Dialog shown = dialog();
    ASSERT_NE(shown.frame, nullptr);
    EXPECT_EQ(shown.frame->getContentSize(), engine::Size::ZERO);
    ASSERT_NE(shown.no, nullptr);
    world.harness.tap(play::PlayWorld::centerOf(shown.no));
    EXPECT_EQ(layer->getChildByTag(kDialogTag), nullptr);
    EXPECT_TRUE(log.contains("no sprite frame ''"));
}

// Uses a world of its own, because build() would replace the shipped hints with fixture ones.
TEST(TileMapShippedHintTest, TheBoardShowsTheShippedHintsFinalLayout)
{
    TileMapWorld world;
    world.useShippedData();
    GameLayer* layer = TileMapWorld::layerOf(world.runStage(1));
    ASSERT_NE(layer, nullptr);
    const std::vector<MoveModel> moves = DataHelper::getInstance()->getMoveResolveOfCurrStageForTileMap(0);
    ASSERT_FALSE(moves.empty());
    std::map<int, std::pair<int, int>> expected;
    for (BlockSprite* piece : layer->getHintBlocks()) expected[piece->getId()] = {piece->getStartX(), piece->getStartY()};
    for (const MoveModel& move : moves) {
        // The moves are applied in order over the start cells, so the last one of a piece wins.
        // The count() check keeps operator[] from adding an id that has no piece on the board.
        if (expected.count(move.getBlockId())) expected[move.getBlockId()] = {move.getX(), move.getY()};
    }
    for (BlockSprite* piece : layer->getHintBlocks()) {
        EXPECT_EQ(std::make_pair(piece->getCurrentX(), piece->getCurrentY()), expected[piece->getId()])
            << piece->getId();
    }
}

} // namespace
