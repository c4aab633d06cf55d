/*
 * Plays the tutorial by real touches and frame steps, and checks its timing, drag limits, texts
 * and ways out. Steps 1 to 3 come by time; steps 3, 4 and 5 each wait for one piece to be dragged,
 * in the order vertical car, horizontal car, player's car. After a completed drag the current step
 * is 0 during a pause, and then the next one starts. The fixture's helpers follow this order, so
 * each may be called only in the step it completes. At the end, or on the back button, the flag
 * set before the run chooses between title and level select.
 */
#include "Scene/TutorialLayer.h"

#include "Scene/SelectLevelScene.h"
#include "Scene/TitleLayer.h"
#include "Scene/tests/TitleWorld.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace screens;
using play::kButtonSound;
using play::kClearSound;
using play::kMoveSound;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

// The pieces share tag 4 in this order.
enum Piece { kFixedBlock, kHorizontalCar, kVerticalCar };

// The parameter is the frame size. Google Test sets it before the fixture is constructed, so
// GetParam() can already be used to build the world.
class TutorialTest : public ::testing::TestWithParam<Size> {
protected:
    explicit TutorialTest(engine::LanguageType language = engine::LanguageType::English)
        : world(options(GetParam(), language))
    {
    }

    // Static because it runs in the initializer list, before the world member exists.
    static engine::testing::Harness::Options options(const Size& frame, engine::LanguageType language)
    {
        engine::testing::Harness::Options o = play::withFrame(frame);
        o.language = language;
        return o;
    }

    /// Runs a tutorial, by the help path unless `backToTitle` is false.
    TutorialLayer* open(bool backToTitle = true)
    {
        tutorial = TutorialLayer::create();
        // Set before the scene runs, so that the way out is settled from the first frame on.
        tutorial->setShouldBackToTitle(backToTitle);
        world.harness.runScene(tutorial);
        return tutorial;
    }

    /// Steps until `step` is entered, at most 10 s.
    void stepUntil(int step)
    {
        // 600 frames are 10 s at 60 frames a second. The ASSERT below leaves just this helper when
        // it fails; the calling test goes on.
        for (int frame = 0; frame < 600 && tutorial->getCurrentStep() != step; ++frame) world.harness.step();
        ASSERT_EQ(tutorial->getCurrentStep(), step);
    }

    // Gives null when the tag is missing or its node is no sprite; the tests use the result
    // without a check.
    Sprite* child(int tag) const { return dynamic_cast<Sprite*>(tutorial->getChildByTag(tag)); }
    Sprite* piece(Piece which) const
    {
        // The lookup is by position among the children with tag 4, so the order in which the layer
        // adds its pieces must match the enum.
        return dynamic_cast<Sprite*>(ScreenWorld::childrenTagged(tutorial, 4).at(which));
    }
    Sprite* playerCar() const { return child(3); }
    Sprite* pointer() const { return child(6); }
    Sprite* arrow() const { return child(5); }
    Rect board() const { return child(1)->getBoundingBox(); }
    Vec2 backButton() const
    {
        auto* menu = tutorial->getChildByTag(9);
        return ScreenWorld::centerOf(menu->getChildren().at(0));
    }

    /// Drags `sprite` by `by` from its middle, in small steps.
    void dragBy(const Sprite* sprite, const Vec2& by)
    {
        // Copied before the drag, because the sprite moves along with the finger.
        const Vec2 from = sprite->getPosition();
        world.harness.drag(from, from + by, 12);
    }

    /// The vertical car up to the player's row, then the pause until step 4.
    void completeStep3()
    {
        // The distance is measured from where the car stands now: with the player's row at 700 and
        // the car at 560 it is dragged up by 140. Needs step 3.
        dragBy(piece(kVerticalCar), Vec2(0, playerCar()->getPositionY() - piece(kVerticalCar)->getPositionY()));
        stepUntil(4);
    }

    // The drag asks for more than the car can travel; its left limit stops it, and that is close
    // enough to the target to complete. Needs step 4.
    void completeStep4()
    {
        dragBy(piece(kHorizontalCar), Vec2(-300, 0));
        stepUntil(5);
    }

    /// From step 3: the three drags, the drive-out, step 6 and the way out.
    void playToTheEnd()
    {
        completeStep3();
        completeStep4();
        dragBy(playerCar(), Vec2(0, -200));
        // Driving out takes about 1 s and step 6 stays for about 2 s, so 3.1 s reaches the next
        // scene.
        world.harness.stepSeconds(3.1f);
    }

    // "title" asks for the title; any other text asks for level select.
    bool running(const char* what) const
    {
        engine::Scene* scene = world.running();
        if (std::string(what) == "title") return dynamic_cast<TitleLayer*>(scene) != nullptr;
        return dynamic_cast<SelectLevelScene*>(scene) != nullptr;
    }

    TutorialLayer* tutorial = nullptr;
    TitleWorld world;
};

// Inherits all helpers and replaces only the language.
class TutorialJapaneseTest : public TutorialTest {
protected:
    TutorialJapaneseTest() : TutorialTest(engine::LanguageType::Japanese) {}
};

INSTANTIATE_TEST_SUITE_P(Frames, TutorialTest, ::testing::ValuesIn(play::kPlayFrames),
                         [](const auto& info) { return play::frameName(info.param); });
// A derived suite does not take over the instantiation of its base, so it needs one of its own. It
// runs on the first frame size alone.
INSTANTIATE_TEST_SUITE_P(Frames, TutorialJapaneseTest, ::testing::Values(play::kPlayFrames[0]),
                         [](const auto& info) { return play::frameName(info.param); });

TEST_P(TutorialTest, TheShownStepsComeAtTheirFramesWithTheirTexts)
{
    open();
    std::vector<std::pair<int, int>> entered; // (frame, step), the entering frame being frame 1
    // Opening has already run frame 1, so counting starts at 2. At 60 frames a second, frames 30,
    // 180 and 300 are 0.5 s, 3 s and 5 s. The 20 frames after that show that step 3 does not end
    // by itself.
    for (int frame = 2; frame <= 320; ++frame) {
        const int before = tutorial->getCurrentStep();
        world.harness.step();
        if (tutorial->getCurrentStep() != before) entered.emplace_back(frame, tutorial->getCurrentStep());
    }
    EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{30, 1}, {180, 2}, {300, 3}}));
    EXPECT_TRUE(ScreenWorld::shows(child(7), "tutorial_text_en_3.png"));
    // The names can be asked for in any step, so all six are checked although only three have been
    // entered.
    for (int step = 1; step <= 6; ++step) {
        EXPECT_EQ(tutorial->textPictureName(step), "tutorial_text_en_" + std::to_string(step) + ".png");
    }
}

TEST_P(TutorialJapaneseTest, TextPicturesAreTheJapaneseOnes)
{
    open();
    for (int step = 1; step <= 6; ++step) {
        EXPECT_EQ(tutorial->textPictureName(step), "tutorial_text_" + std::to_string(step) + ".png");
    }
    stepUntil(1);
    EXPECT_TRUE(ScreenWorld::shows(child(7), "tutorial_text_1.png"));
}

TEST_P(TutorialTest, LayoutStandsThePiecesAsDrawnAndScalesByTheDeviceScale)
{
    open();
    const float k = world.manager()->getPortraitDeviceScale();
    EXPECT_EQ(child(8)->getScale(), 1.0f);
    EXPECT_EQ(tutorial->getChildByTag(9)->getScale(), 1.0f);
    for (int tag : {1, 5, 6, 7}) EXPECT_FLOAT_EQ(child(tag)->getScale(), k) << tag;
    // The four pieces are drawn at nine tenths of the device scale, unlike the nodes above, which
    // take it whole.
    for (Sprite* sprite : {playerCar(), piece(kFixedBlock), piece(kHorizontalCar), piece(kVerticalCar)}) {
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.9f * k);
    }
    EXPECT_FALSE(arrow()->isVisible());
    // The horizontal car stands in the fixed block's row, under the player's car; the vertical car, left of
    // the player's car, reaches into the horizontal car's row.
    const Rect player = playerCar()->getBoundingBox();
    const Rect horizontal = piece(kHorizontalCar)->getBoundingBox();
    const Rect vertical = piece(kVerticalCar)->getBoundingBox();
    EXPECT_FLOAT_EQ(horizontal.getMidY(), piece(kFixedBlock)->getBoundingBox().getMidY());
    EXPECT_LT(horizontal.getMaxY(), player.getMinY());
    EXPECT_LT(vertical.getMaxX(), player.getMinX());
    // Together with the next line this says that the two height ranges intersect: the vertical car
    // starts below the horizontal car's top and ends above its bottom.
    EXPECT_LT(vertical.getMinY(), horizontal.getMaxY());
    EXPECT_GT(vertical.getMaxY(), horizontal.getMinY());
}

TEST_P(TutorialTest, EnteringStoresTheFlagFalseAtOnceAlsoWhenLeftByTheBackButton)
{
    // The stored false proves something only if the flag was true before the tutorial was opened.
    ASSERT_TRUE(world.manager()->shouldShowTutorial());
    open(false);
    world.harness.tap(backButton());
    world.harness.step();
    EXPECT_TRUE(running("level select"));
    // On disk, as the next start of the program reads it.
    const engine::ValueMap stored = engine::FileUtils::getInstance()->getValueMapFromFile(
        world.harness.writablePath() + engine::UserDefault::kFileName);
    // Checked before at(), which throws on a missing key. A missing key would also mean that
    // nothing had been stored.
    ASSERT_EQ(stored.count("should_show_tutorial"), 1u);
    EXPECT_FALSE(stored.at("should_show_tutorial").asBool());
}

TEST_P(TutorialTest, TheFirstStartOpensTheTutorialAndTheNextStartLevelSelect)
{
    world.open();
    world.tap(world.startButton());
    world.harness.step();
    auto* first = world.runningAs<TutorialLayer>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getShouldBackToTitle());
    // The fixture's helpers work on this member. Here the title opened the tutorial, not open(),
    // so it has to be set by hand before backButton() is used.
    tutorial = first;
    world.harness.tap(backButton());
    world.harness.step();
    ASSERT_TRUE(running("level select"));

    world.open();
    world.tap(world.startButton());
    world.harness.step();
    EXPECT_TRUE(running("level select"));
}

TEST_P(TutorialTest, TheTitlesHelpButtonOpensTheTutorialThatReturnsToTheTitle)
{
    // With the flag already false the start button would go to level select, so this shows that
    // the help button does not depend on it.
    world.manager()->setShouldShowTutorial(false);
    world.open();
    world.tap(world.helpButton());
    world.harness.step();
    auto* help = world.runningAs<TutorialLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->getShouldBackToTitle());
}

struct BackCase {
    const char* name;
    int step;
    bool backToTitle;
    const char* leadsTo;
};

// The parameter here is a BackCase and not a frame size, so TutorialTest and its helpers cannot be
// used and the body steps the scene itself.
class TutorialBackCaseTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(TutorialBackCaseTest, TheBackButtonLeavesWithItsSoundFromAnyStep)
{
    const BackCase& c = GetParam();
    TitleWorld world;
    TutorialLayer* tutorial = TutorialLayer::create();
    tutorial->setShouldBackToTitle(c.backToTitle);
    world.harness.runScene(tutorial);
    for (int frame = 0; frame < 600 && tutorial->getCurrentStep() != c.step; ++frame) world.harness.step();
    // Step 4 is not reached by waiting: the loop above runs out with step 3 still waiting for its
    // drag. The drag to the player's row completes it, and 60 frames are enough for the
    // half-second pause.
    if (c.step == 4) {
        auto* vertical = ScreenWorld::childrenTagged(tutorial, 4).at(kVerticalCar);
        const Vec2 from = vertical->getPosition();
        world.harness.drag(from, Vec2(from.x, tutorial->getChildByTag(3)->getPositionY()), 12);
        for (int frame = 0; frame < 60 && tutorial->getCurrentStep() != 4; ++frame) world.harness.step();
    }
    ASSERT_EQ(tutorial->getCurrentStep(), c.step);
    world.takeSounds();
    world.harness.tap(ScreenWorld::centerOf(tutorial->getChildByTag(9)->getChildren().at(0)));
    EXPECT_TRUE(play::PlayWorld::has(world.takeSounds(), kButtonSound));
    world.harness.step();
    engine::Scene* scene = world.running();
    if (std::string(c.leadsTo) == "title") EXPECT_NE(dynamic_cast<TitleLayer*>(scene), nullptr);
    else EXPECT_NE(dynamic_cast<SelectLevelScene*>(scene), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialBackCaseTest,
                         ::testing::Values(BackCase{"Step1Help", 1, true, "title"},
                                           BackCase{"Step1Start", 1, false, "level select"},
                                           BackCase{"Step4Help", 4, true, "title"},
                                           BackCase{"Step4Start", 4, false, "level select"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TutorialTest, TheVerticalCarDraggedDownStopsAtItsLowerLimitAndDoesNotComplete)
{
    open();
    stepUntil(3);
    Sprite* car = piece(kVerticalCar);
    dragBy(car, Vec2(0, -200));
    const float height = car->getBoundingBox().size.height;
    // The limit is measured from the top of the board. With the top at 800 and a car 100 high it
    // is 800 - 15 - 169 = 616.
    EXPECT_FLOAT_EQ(car->getPositionY(), board().getMaxY() - 15 - 1.69f * height);
    // Longer than the half-second pause after a completed drag, so a step completed by mistake
    // would have shown by now.
    world.harness.stepSeconds(1);
    EXPECT_EQ(tutorial->getCurrentStep(), 3);
}

TEST_P(TutorialTest, TheVerticalCarUpToThePlayersRowCompletesAndStep4FollowsHalfASecondLater)
{
    open();
    stepUntil(3);
    EXPECT_TRUE(pointer()->isFlippedY());
    EXPECT_TRUE(arrow()->isVisible());
    EXPECT_EQ(arrow()->getRotation(), 0.0f);
    world.takeSounds();
    Sprite* car = piece(kVerticalCar);
    // Taking hold of the piece is enough to hide both hints; no movement is needed.
    world.harness.touchDown(car->getPosition());
    EXPECT_FALSE(pointer()->isVisible());
    EXPECT_FALSE(arrow()->isVisible());
    // Let go 2 units above the row on purpose, so that the exact position checked later must come
    // from the snap.
    const Vec2 to(car->getPositionX(), playerCar()->getPositionY() + 2);
    world.harness.touchMove(to);
    world.harness.touchUp(to);
    EXPECT_EQ(tutorial->getCurrentStep(), 0);
    EXPECT_TRUE(play::PlayWorld::has(world.takeSounds(), kMoveSound));
    // The pause is 30 frames. After 29 the snap is finished but the step is still 0; the next
    // single step brings step 4.
    world.harness.step(29);
    EXPECT_FLOAT_EQ(car->getPositionY(), playerCar()->getPositionY()) << "snapped in 0.15 s";
    EXPECT_EQ(tutorial->getCurrentStep(), 0);
    world.harness.step();
    EXPECT_EQ(tutorial->getCurrentStep(), 4);
    EXPECT_TRUE(ScreenWorld::shows(child(7), "tutorial_text_en_4.png"));
    EXPECT_TRUE(arrow()->isVisible());
    EXPECT_EQ(arrow()->getRotation(), 90.0f);
}

TEST_P(TutorialTest, AReleaseTooFarFromThePlaceLeavesThePieceThereAndALaterDragCompletes)
{
    open();
    stepUntil(3);
    Sprite* car = piece(kVerticalCar);
    const float height = car->getBoundingBox().size.height;
    const float gap = playerCar()->getPositionY() - car->getPositionY();
    // Stops 0.95 of the car's height short of the row, which is too far to complete. The later
    // drag by 0.2 leaves 0.75, which is near enough. For a car 100 high these gaps are 95 and 75.
    dragBy(car, Vec2(0, gap - 0.95f * height));
    const float letGo = car->getPositionY();
    EXPECT_NEAR(letGo, playerCar()->getPositionY() - 0.95f * height, 0.01f);
    world.harness.stepSeconds(1);
    EXPECT_EQ(tutorial->getCurrentStep(), 3);
    EXPECT_FLOAT_EQ(car->getPositionY(), letGo);
    // The hints do not come back after a failed release, although step 3 goes on.
    EXPECT_FALSE(pointer()->isVisible());
    EXPECT_FALSE(arrow()->isVisible());
    dragBy(car, Vec2(0, 0.2f * height));
    EXPECT_EQ(tutorial->getCurrentStep(), 0);
    stepUntil(4);
}

TEST_P(TutorialTest, TheHorizontalCarIsHeldBetweenItsTwoLimits)
{
    open();
    stepUntil(3);
    completeStep3();
    Sprite* car = piece(kHorizontalCar);
    const float width = car->getBoundingBox().size.width;
    dragBy(car, Vec2(300, 0));
    // The right limit lies just past the middle of the board: a middle at 320 and a width of 200
    // give 320 + 40 + 12 = 372.
    EXPECT_FLOAT_EQ(car->getPositionX(), board().getMidX() + 0.2f * width + 12);
    EXPECT_EQ(tutorial->getCurrentStep(), 4) << "the right limit is far from the target";
    dragBy(car, Vec2(-300, 0));
    // The limit and the resting place differ by 3 units. With the board's edge at 20 and a width
    // of 200 the drag ends at 123, and the snap then moves the car to 126.
    EXPECT_FLOAT_EQ(car->getPositionX(), board().getMinX() + 3 + width / 2);
    EXPECT_EQ(tutorial->getCurrentStep(), 0);
    // Nine frames are 0.15 s, the length of the snap.
    world.harness.step(9);
    EXPECT_FLOAT_EQ(car->getPositionX(), board().getMinX() + 6 + width / 2) << "snapped in 0.15 s";
    stepUntil(5);
}

TEST_P(TutorialTest, ThePlayersCarStopsAtItsTopAndDownPastThePointerDrivesOutToLevelSelect)
{
    open(false);
    stepUntil(3);
    completeStep3();
    completeStep4();
    EXPECT_EQ(pointer()->getLocalZOrder(), 2);
    EXPECT_FALSE(pointer()->isFlippedY());
    Sprite* car = playerCar();
    const float height = car->getBoundingBox().size.height;
    dragBy(car, Vec2(0, 100));
    // The car's top edge stops 3 units below the board's: with the top at 800 and a height of 160
    // its middle is at 717.
    EXPECT_FLOAT_EQ(car->getPositionY(), board().getMaxY() - height / 2 - 3);
    EXPECT_EQ(tutorial->getCurrentStep(), 5);

    world.takeSounds();
    // The first part brings the car's lower edge down to the pointer, the second carries it two
    // car heights further. With the edge at 500, the pointer at 300 and a height of 160 the drag
    // is -200 - 320 = -520.
    dragBy(car, Vec2(0, -(car->getBoundingBox().getMinY() - pointer()->getPositionY()) - 2 * height));
    EXPECT_EQ(tutorial->getCurrentStep(), 0);
    EXPECT_FALSE(pointer()->isVisible());
    world.harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(car->getPositionY(), -height) << "off the bottom of the screen";
    world.harness.stepSeconds(0.5f);
    const std::vector<std::string> sounds = world.takeSounds();
    EXPECT_TRUE(play::PlayWorld::has(sounds, kMoveSound));
    EXPECT_TRUE(play::PlayWorld::has(sounds, "stopBackgroundMusic"));
    EXPECT_TRUE(play::PlayWorld::has(sounds, kClearSound));
    EXPECT_TRUE(ScreenWorld::shows(child(7), "tutorial_text_en_6.png"));
    // Since the release 1 s has passed. After 2.95 s the tutorial is still running, and after 3.05
    // s it has been replaced, which puts the change at about 3 s.
    world.harness.stepSeconds(1.95f);
    EXPECT_EQ(world.running(), tutorial);
    world.harness.stepSeconds(0.1f);
    EXPECT_TRUE(running("level select"));
    EXPECT_FALSE(play::PlayWorld::has(world.takeSounds(), kButtonSound)) << "the end plays no button sound";
}

TEST_P(TutorialTest, TheHelpPathEndsOnTheTitle)
{
    open(true);
    // playToTheEnd() begins with the drag of step 3, so that step must have been entered.
    stepUntil(3);
    playToTheEnd();
    EXPECT_TRUE(running("title"));
}

TEST_P(TutorialTest, TouchesBeforeStep3AndDuringThePausesMoveNothing)
{
    open();
    stepUntil(1);
    const Vec2 vertical = piece(kVerticalCar)->getPosition();
    const Vec2 player = playerCar()->getPosition();
    dragBy(piece(kVerticalCar), Vec2(0, 30));
    dragBy(playerCar(), Vec2(0, -30));
    EXPECT_EQ(piece(kVerticalCar)->getPosition(), vertical);
    EXPECT_EQ(playerCar()->getPosition(), player);

    stepUntil(3);
    dragBy(piece(kVerticalCar), Vec2(0, playerCar()->getPositionY() - vertical.y));
    ASSERT_EQ(tutorial->getCurrentStep(), 0);
    // 12 frames are 0.2 s: the snap of 0.15 s is over, while the pause of 0.5 s is not. The
    // horizontal car, the next piece to move, must still ignore touches.
    world.harness.step(12);
    const Vec2 horizontal = piece(kHorizontalCar)->getPosition();
    dragBy(piece(kHorizontalCar), Vec2(-40, 0));
    EXPECT_EQ(piece(kHorizontalCar)->getPosition(), horizontal);
    // The ignored drag must not stop the pause from ending in step 4.
    stepUntil(4);
}

TEST_P(TutorialTest, ATouchStartingOutsideThePieceMovesNothingAlsoAfterACancelledDrag)
{
    open();
    stepUntil(3);
    Sprite* car = piece(kVerticalCar);
    const Vec2 outside(board().getMaxX() - 5, board().getMinY() + 20);
    // Makes sure that the chosen point really misses the car on each frame size; otherwise the
    // drags below would prove nothing.
    ASSERT_FALSE(car->getBoundingBox().containsPoint(outside));
    const float start = car->getPositionY();
    world.harness.drag(outside, outside + Vec2(0, 30), 6);
    EXPECT_FLOAT_EQ(car->getPositionY(), start);

    world.harness.touchDown(car->getPosition());
    world.harness.touchMove(car->getPosition() + Vec2(0, 5));
    // A cancelled touch leaves the piece where the finger had brought it, 5 units up, and
    // completes nothing.
    world.harness.touchCancel();
    const float afterCancel = car->getPositionY();
    EXPECT_FLOAT_EQ(afterCancel, start + 5);
    // If the cancelled touch had left the car held, this drag from outside would move it.
    world.harness.drag(outside, outside + Vec2(0, 30), 6);
    EXPECT_FLOAT_EQ(car->getPositionY(), afterCancel);
    EXPECT_EQ(tutorial->getCurrentStep(), 3);
}

TEST_P(TutorialTest, ABrokenLanguageFileGivesPlainNumberedNamesAndTheTutorialStillEnds)
{
    const std::string folder = world.harness.writablePath() + "broken/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "language_code.json") << "{ not json";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The new folder is listed first, so that its broken file is found ahead of another of the
    // same name.
    files->setSearchPaths({folder, "particle", "images", "data", "fonts", "sounds"});
    // Dropped after the paths are set, so that the next use creates a manager that reads the
    // broken file.
    LanguageManager::destroyInstance();
    engine::testing::LogCapture logs;
    open(false);
    for (int step = 1; step <= 6; ++step) {
        // Without readable language data the part before the underscore is empty, so step 3 asks
        // for "_3.png".
        EXPECT_EQ(tutorial->textPictureName(step), "_" + std::to_string(step) + ".png");
    }
    stepUntil(1);
    // No picture has such a name, so the text is hidden, and the steps go on without it.
    EXPECT_FALSE(child(7)->isVisible());
    stepUntil(3);
    EXPECT_TRUE(logs.contains("_3.png"));
    playToTheEnd();
    EXPECT_TRUE(running("level select"));
}

TEST_P(TutorialTest, LeavingUnloadsTheTutorialsSheet)
{
    open();
    // Shows that the sheet was loaded at all; without this the last check could pass for the wrong
    // reason.
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tutorial_title.png"), nullptr);
    world.harness.tap(backButton());
    world.harness.step(2);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tutorial_title.png"), nullptr);
}

} // namespace
