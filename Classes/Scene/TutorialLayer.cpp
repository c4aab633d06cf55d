/*
 * Runs the tutorial as a small state machine driven by timed actions and touches, with
 * _currentStep as its state. The constructor loads the sprite sheet, init() places the pieces
 * relative to the board, and onEnter() schedules step 1. Steps 1 and 2 schedule their successor by
 * time, while steps 3 to 5 wait until onTouchEnded() finds the dragged piece close enough to its
 * goal. A completed drag sets _currentStep to 0, so the touch handlers leave the pieces alone
 * until updateStepTutorial() enters the next step. The back button and the end of step 6 both go
 * out through leave().
 */
#include "Scene/TutorialLayer.h"

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "App/SoundManager.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/TitleLayer.h"
#include "Utils/CommonFunction.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

const char* const kSheet = "tutorial_image.plist";
// Not the sheet's texture ("tutorial_image.png"): the name the tutorial has always removed, kept as it is.
const char* const kSheetTexture = "tutorial_image.plist.png";

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 0;
constexpr int kTagBoard = 1;
// Order 2, between the board and the cars, is left free for kZPointerBehindCars.
constexpr int kTagPlayerCar = 3;
constexpr int kTagPiece = 4; // the fixed block and both obstacle cars
constexpr int kTagArrow = 5;
constexpr int kTagPointer = 6;
constexpr int kTagText = 7;
constexpr int kTagTitle = 8;
constexpr int kTagBackMenu = 9;
// In step 5 the pointer stands on the board behind the cars.
constexpr int kZPointerBehindCars = 2;

constexpr float kBobDuration = 0.4f;
constexpr float kSnapDuration = 0.15f;
// Has to stay longer than kSnapDuration: both count from the release, so the snap ends at 0.15 s
// and the next step starts at 0.5 s with the piece at rest.
constexpr float kNextStepDelay = 0.5f;
// A drag completes when the piece is let go within this share of its size from its place.
constexpr float kSnapReach = 0.9f;

// Scales the sprite before handing it back, because callers work out positions from
// getBoundingBox(), which includes the scale. Placing it is left to the caller. Pieces that share
// a tag cannot be told apart by it, so the scene keeps pointers to them.
Sprite* addPicture(Scene* scene, const char* name, float scale, int tag)
{
    Sprite* sprite = PictureHelper::pictureNamed(name);
    sprite->setScale(scale);
    scene->addChild(sprite, tag, tag);
    return sprite;
}

} // namespace

TutorialLayer* TutorialLayer::create()
{
    return createAutoreleased<TutorialLayer>();
}

TutorialLayer::TutorialLayer()
{
    // Has to happen before showText() looks up its frames in the cache by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

TutorialLayer::~TutorialLayer()
{
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture);
}

void TutorialLayer::onEnter()
{
    Scene::onEnter();
    // Seen once it has been entered, so a tutorial left by its back button does not come back at the next start.
    GameManager::getInstance()->setShouldShowTutorial(false);
    // Counted from entry, step 1 starts at 0.5 s, step 2 at 3.0 s (2.5 s later) and step 3 at 5.0
    // s (2.0 s later).
    stepAfter(0.5f, 1);
}

void TutorialLayer::onExit()
{
    Scene::onExit();
}

bool TutorialLayer::init()
{
    if (!Scene::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float k = GameManager::getInstance()->getPortraitDeviceScale();

    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touches->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touches->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    _currentStep = 0;
    // Set on every init(), so a caller that wants level select at the end has to call
    // setShouldBackToTitle(false) after create().
    _shouldBackToTitle = true;

    // The name is cut and joined as text: a table entry holding a '%' stays a plain name.
    _textPattern = LanguageManager::getInstance()->getStringThenFormat("tutorial_text");
    // Cuts the extension at the last dot: "name.png" becomes "name_", and step 2 then gives
    // "name_2.png". An entry without a dot is kept whole. This has to be done before the text
    // sprite below asks for its first picture.
    const std::size_t dot = _textPattern.rfind('.');
    if (dot != std::string::npos) _textPattern.erase(dot);
    _textPattern += "_";

    Sprite* background = addPicture(this, "main_back.png", 1, kTagBackground);
    background->setPosition(visible.width / 2, visible.height / 2);

    Sprite* title = addPicture(this, "tutorial_title.png", 1, kTagTitle);
    title->setPosition(visible.width / 2, visible.height - title->getContentSize().height / 2);

    MenuItemSpriteFrame* back = MenuItemSpriteFrame::create("main_select_btn_back.png", "main_select_btn_back.png",
                                                            [this](Ref* sender) { titleTouched(sender); });
    Menu* backMenu = Menu::create(back);
    backMenu->setPosition(0.7f * back->getContentSize().width, title->getBoundingBox().getMidY());
    addChild(backMenu, kTagBackMenu, kTagBackMenu);

    _boardFrame = addPicture(this, "tutorial_back_frame.png", k, kTagBoard);
    // The centre sits at 0.4 of the board's height, so its lowest tenth is below the screen: a
    // board 500 high has its centre at 200, its bottom at -50 and its top at 450. The rectangle
    // read next must follow this line, as the text and pieces are placed from it.
    _boardFrame->setPosition(visible.width / 2, 0.4f * _boardFrame->getBoundingBox().size.height);
    const Rect board = _boardFrame->getBoundingBox();

    _textSprite = addPicture(this, textPictureName(1).c_str(), k, kTagText);
    _textSprite->setPosition(visible.width / 2, board.getMaxY() + _textSprite->getBoundingBox().size.height);

    _playerCar = addPicture(this, "main_player.png", 0.9f * k, kTagPlayerCar);
    // Puts the car's top edge 6 * k below the board's top edge; half its height is taken off
    // because the position is its centre.
    _playerCar->setPosition(visible.width / 2,
                            board.getMaxY() - _playerCar->getBoundingBox().size.height / 2 - 6 * k);
    const Rect player = _playerCar->getBoundingBox();

    _pointerSprite = addPicture(this, "tutorial_arrow_1.png", k, kTagPointer);
    _pointerSprite->setPosition(player.getMidX(),
                                player.getMaxY() + 1.25f * _pointerSprite->getBoundingBox().size.height);

    _arrowSprite = addPicture(this, "tutorial_arrow_2.png", k, kTagArrow);
    // Stays hidden until step 3 shows it through blinkArrow().
    _arrowSprite->setVisible(false);

    _fixedBlock = addPicture(this, "main_enemy_5.png", 0.9f * k, kTagPiece);
    const Size fixedSize = _fixedBlock->getBoundingBox().size;
    _fixedBlock->setPosition(board.getMaxX() - fixedSize.width / 2 - 3.5f * k,
                             board.getMaxY() - 2.835f * fixedSize.height);

    // In the fixed block's row, under the player's car.
    _horizontalCar = addPicture(this, "main_enemy_3.png", 0.9f * k, kTagPiece);
    _horizontalCar->setPosition(board.getMidX() + 0.2f * _horizontalCar->getBoundingBox().size.width + 6 * k,
                                _fixedBlock->getPositionY());

    // Left of the player's car and lower down, in the way of the horizontal car.
    _verticalCar = addPicture(this, "main_enemy_1.png", 0.9f * k, kTagPiece);
    const Size verticalSize = _verticalCar->getBoundingBox().size;
    _verticalCar->setPosition(player.getMinX() - verticalSize.width / 2 - 5 * k,
                              board.getMaxY() - 9 * k - 1.6f * verticalSize.height);

    _isDragging = false;
    return true;
}

std::string TutorialLayer::textPictureName(int step) const
{
    return _textPattern + std::to_string(step) + ".png";
}

void TutorialLayer::showText(int step)
{
    // A missing picture shows no text (the name is logged); the steps go on.
    const std::string name = textPictureName(step);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame) _textSprite->setSpriteFrame(frame);
    else log("TutorialLayer: no picture \"%s\"", name.c_str());
    _textSprite->setVisible(frame != nullptr);
}

// The wait runs as an action of the scene itself, so stopAllActions() on the scene cancels a
// pending step. _currentStep keeps its value until the wait is over, which is why a completed drag
// clears it first.
void TutorialLayer::stepAfter(float seconds, int step)
{
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this, step] {
                                    updateStepTutorial(step);
                                })}));
}

// Moves the pointer 0.75 of its height one way and back again, 0.8 s a round. The old actions are
// stopped first, since two relative moves at once would add up. The bob starts from wherever the
// pointer stands, so pointAt() sets the position before calling this.
void TutorialLayer::bobPointer(bool upFirst)
{
    const float h = 0.75f * _pointerSprite->getBoundingBox().size.height;
    const Vec2 first(0, upFirst ? h : -h);
    _pointerSprite->stopAllActions();
    _pointerSprite->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kBobDuration, first), MoveBy::create(kBobDuration, -first)})));
}

void TutorialLayer::blinkArrow()
{
    _arrowSprite->stopAllActions();
    _arrowSprite->setVisible(true);
    // Starting from 0 matches the end of the fade-out, so the rounds join without a jump: 0.4 s
    // in, 0.2 s held, 0.4 s out, one second in all.
    _arrowSprite->setOpacity(0);
    _arrowSprite->runAction(RepeatForever::create(
        Sequence::create({FadeIn::create(0.4f), DelayTime::create(0.2f), FadeOut::create(0.4f)})));
}

void TutorialLayer::pointAt(const Vec2& position, bool flipped)
{
    _pointerSprite->setFlippedY(flipped);
    _pointerSprite->setVisible(true);
    _pointerSprite->setPosition(position);
    // Pointing up from below a piece, the pointer first moves away from it.
    bobPointer(!flipped);
}

void TutorialLayer::showDragHint(Sprite* car, const Vec2& pointerPosition, float arrowRotation)
{
    // A finger already down when the step opens does not move the car; it takes a new touch on it.
    _isDragging = false;
    pointAt(pointerPosition, true);
    _arrowSprite->setRotation(arrowRotation);
    _arrowSprite->setPosition(car->getPosition());
    blinkArrow();
}

// Sets the step and its text first, then prepares what that step needs. Steps 1 and 2 lead on by
// themselves, 3 to 5 are left by onTouchEnded(), and 6 leaves the scene.
void TutorialLayer::updateStepTutorial(int step)
{
    _currentStep = step;
    showText(step);
    const float pointerHeight = _pointerSprite->getBoundingBox().size.height;
    switch (step) {
    case 1:
        bobPointer(true);
        // Clears the scene's own pending steps, so it has to come before stepAfter(), or it would
        // cancel the step just scheduled. The pointer's bobbing runs on the pointer and goes on.
        stopAllActions();
        stepAfter(2.5f, 2);
        break;
    case 2: {
        const Rect fixed = _fixedBlock->getBoundingBox();
        pointAt(Vec2(fixed.getMidX(), fixed.getMaxY() + pointerHeight), false);
        stopAllActions();
        stepAfter(2.0f, 3);
        break;
    }
    case 3: {
        const Rect car = _verticalCar->getBoundingBox();
        showDragHint(_verticalCar, Vec2(car.getMidX(), car.getMinY() - 2 * pointerHeight), 0);
        break;
    }
    case 4: {
        const Rect car = _horizontalCar->getBoundingBox();
        showDragHint(_horizontalCar, Vec2(car.getMidX() - 1, car.getMinY() - 1.5f * pointerHeight), 90);
        break;
    }
    case 5: {
        _isDragging = false;
        const Rect board = _boardFrame->getBoundingBox();
        // The pointer is more than a hint here: onTouchEnded() compares the player's car with its
        // position, so moving it also moves the goal of step 5.
        pointAt(Vec2(board.getMidX(), board.getMidY() + 10), false);
        reorderChild(_pointerSprite, kZPointerBehindCars);
        break;
    }
    case 6:
        // showText() has already used the number 6; from here on getCurrentStep() reports that no
        // step takes input.
        _currentStep = 0;
        SoundManager::getInstance()->stopBackgroundMusic();
        CommonFunction::myEffectPlayWithFile("SE_Clear.mp3");
        runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([this] { finishedTutorial(); })}));
        break;
    default:
        break;
    }
}

bool TutorialLayer::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 point = touch->getLocation();
    // The flag comes from this touch alone: a drag cut off by a cancel must not carry over to the next touch.
    switch (_currentStep) {
    case 3:
    case 4: {
        Sprite* car = _currentStep == 3 ? _verticalCar : _horizontalCar;
        // The touch point can be compared directly with the box, as the pieces are direct children
        // of the scene. A touch beside the car leaves the hints running.
        _isDragging = car->getBoundingBox().containsPoint(point);
        if (_isDragging) {
            for (Sprite* hint : {_arrowSprite, _pointerSprite}) {
                hint->stopAllActions();
                hint->setVisible(false);
            }
        }
        break;
    }
    case 5:
        _isDragging = _playerCar->getBoundingBox().containsPoint(point);
        break;
    default:
        break;
    }
    // Claims the touch even when it hits no piece, so that the moved and ended handlers are called
    // for it.
    return true;
}

void TutorialLayer::onTouchMoved(Touch* touch, Event*)
{
    if (!_isDragging) return;
    // The movement since the last event is added to the already limited position, so a car held at
    // a limit turns back as soon as the finger does.
    const Vec2 delta = touch->getDelta();
    const Rect board = _boardFrame->getBoundingBox();
    switch (_currentStep) {
    case 3: {
        const float height = _verticalCar->getBoundingBox().size.height;
        const float top = board.getMaxY() - height / 2 - 3;
        const float bottom = board.getMaxY() - 15 - 1.69f * height;
        // std::clamp needs its lower limit not to exceed the upper one. Here that holds for any
        // height: the bottom limit is 15 plus 1.69 heights below the board's top, the top limit
        // only 3 plus half a height.
        _verticalCar->setPositionY(std::clamp(_verticalCar->getPositionY() + delta.y, bottom, top));
        break;
    }
    case 4: {
        const float width = _horizontalCar->getBoundingBox().size.width;
        const float right = board.getMidX() + 0.2f * width + 12;
        const float left = board.getMinX() + 3 + width / 2;
        _horizontalCar->setPositionX(std::clamp(_horizontalCar->getPositionX() + delta.x, left, right));
        break;
    }
    case 5: {
        const float top = board.getMaxY() - _playerCar->getBoundingBox().size.height / 2 - 3;
        // Only the upward way is limited, because the car has to be able to leave the board
        // downwards.
        _playerCar->setPositionY(std::min(_playerCar->getPositionY() + delta.y, top));
        break;
    }
    default:
        break;
    }
}

void TutorialLayer::onTouchEnded(Touch*, Event*)
{
    if (_currentStep < 3 || _currentStep > 5) return;
    // Comes before the early returns, so a release that misses the goal also ends the drag. The
    // piece then stays where it was let go and the step stays open for another try.
    _isDragging = false;
    const Rect board = _boardFrame->getBoundingBox();
    switch (_currentStep) {
    case 3: {
        const float target = _playerCar->getPositionY();
        // With a car 100 high and a target of 700, a release at 615 is 85 away and completes the
        // step; one at 610 is 90 away and does not.
        if (std::abs(_verticalCar->getPositionY() - target) >= kSnapReach * _verticalCar->getBoundingBox().size.height)
            return;
        // Cleared before the snap starts, so a second release during the wait cannot schedule step
        // 4 again.
        _currentStep = 0;
        _verticalCar->runAction(MoveTo::create(kSnapDuration, Vec2(_verticalCar->getPositionX(), target)));
        stepAfter(kNextStepDelay, 4);
        break;
    }
    case 4: {
        const float width = _horizontalCar->getBoundingBox().size.width;
        // The target is 3 to the right of the drag's left limit. With the board's left edge at 20
        // and a car 200 wide, the limit is 123, the target 126, and a release left of 306
        // completes the step.
        const float target = board.getMinX() + 6 + width / 2;
        if (std::abs(_horizontalCar->getPositionX() - target) >= kSnapReach * width) return;
        _currentStep = 0;
        _horizontalCar->runAction(MoveTo::create(kSnapDuration, Vec2(target, _horizontalCar->getPositionY())));
        stepAfter(kNextStepDelay, 5);
        break;
    }
    case 5: {
        // The car's lower edge has to be below the pointer's current position, which moves with
        // the bobbing. With the pointer at 260, an edge at 259 completes the step and one at 260
        // does not.
        if (_playerCar->getBoundingBox().getMinY() >= _pointerSprite->getPositionY()) return;
        _currentStep = 0;
        _pointerSprite->setVisible(false);
        // The drive-out and the wait after it run on the car: step 6 follows its end.
        const Vec2 out(_playerCar->getPositionX(), -_playerCar->getBoundingBox().size.height);
        // The centre ends one car height below the screen's lower edge, so a car 100 high stops
        // with its top at -50, out of sight. Step 6 starts 1.0 s after the release.
        _playerCar->runAction(Sequence::create({MoveTo::create(0.5f, out), DelayTime::create(0.5f),
                                                CallFunc::create([this] { updateStepTutorial(6); })}));
        break;
    }
    default:
        return;
    }
    // Reached only by a completed drag, since a release that misses its goal returns earlier.
    CommonFunction::myEffectPlayWithFile("SE_Move.mp3");
}

void TutorialLayer::titleTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    leave();
}

void TutorialLayer::finishedTutorial()
{
    leave();
}

void TutorialLayer::leave()
{
    Director* director = Director::getInstance();
    if (_shouldBackToTitle) director->replaceScene(TitleLayer::scene());
    else director->replaceScene(SelectLevelScene::create());
}
