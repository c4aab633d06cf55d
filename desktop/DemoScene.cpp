/*
 * Builds a small animated scene in which one generated car picture serves the parked cars, the
 * spinner and the progress bar. init adds the children, keeps pointers to the spinner and the bar,
 * registers the touch listener and asks for updates. From then on update turns the spinner and
 * refills the bar from the elapsed time, while touches only move the spinner, so the two never
 * write the same property.
 */
#include "DemoScene.h"

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

/// A rounded car-like block, 32 x 64 pixels: a coloured body with a lighter window.
Texture2D* makeCarTexture()
{
    const int width = 32;
    const int height = 64;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // dx and dy count how far a pixel lies outside the inner rectangle, x 6 to 25 and y 6
            // to 57, and are 0 within it. A pixel belongs to the body when that offset is at most
            // 6 long, which rounds the corners: (2, 2) gives 16 + 16 = 32 and stays, (1, 1) gives
            // 25 + 25 = 50 and becomes transparent.
            int dx = x < 6 ? 6 - x : (x > width - 7 ? x - (width - 7) : 0);
            int dy = y < 6 ? 6 - y : (y > height - 7 ? y - (height - 7) : 0);
            bool inside = dx * dx + dy * dy <= 36;
            bool window = x > 6 && x < width - 7 && y > 10 && y < 24;
            // Only grays are stored, so that setColor can give each sprite its own colour from the
            // one texture.
            std::uint8_t shade = window ? 255 : 220;
            pixels.insert(pixels.end(), {shade, shade, shade, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return Texture2D::createWithImage(Image(width, height, pixels));
}

} // namespace

DemoScene* DemoScene::create()
{
    return createAutoreleased<DemoScene>();
}

bool DemoScene::init()
{
    Scene::init();
    Size window = Director::getInstance()->getWinSize();
    addChild(LayerColor::create(Color4B(34, 40, 49, 255)));

    // A 7 x 7 board with an exit gap at the bottom.
    const float cell = 40;
    // Centres the 280-unit board; in a window 320 wide the left edge is at 20.
    Vec2 origin((window.width - 7 * cell) / 2, (window.height - 7 * cell) / 2);
    DrawNode* board = DrawNode::create();
    const Color4F line(0.8f, 0.85f, 0.9f, 1);
    for (int i = 0; i <= 7; ++i) {
        board->drawSegment(origin + Vec2(i * cell, 0), origin + Vec2(i * cell, 7 * cell), 1, line);
        // The bottom line, i = 0, is left out here because it is drawn below in two pieces,
        // leaving the fourth column open from 120 to 160.
        if (i > 0) board->drawSegment(origin + Vec2(0, i * cell), origin + Vec2(7 * cell, i * cell), 1, line);
    }
    board->drawSegment(origin, origin + Vec2(3 * cell, 0), 1, line);
    board->drawSegment(origin + Vec2(4 * cell, 0), origin + Vec2(7 * cell, 0), 1, line);
    addChild(board);

    Texture2D* car = makeCarTexture();
    const Color3B colors[] = {{230, 57, 70}, {69, 123, 157}, {244, 162, 97}, {42, 157, 143}};
    for (int i = 0; i < 4; ++i) {
        Sprite* sprite = Sprite::createWithTexture(car);
        sprite->setColor(colors[i]);
        // The centres fall at 1.5, 3, 4.5 and 6 cells across, alternating between heights of 2 and
        // 3 cells; the cars at odd indexes are turned sideways.
        sprite->setPosition(origin + Vec2((1.5f + i * 1.5f) * cell, (2 + i % 2) * cell));
        sprite->setScale(1.2f);
        if (i % 2) sprite->setRotation(90);
        addChild(sprite);
    }
    Sprite* spinner = Sprite::createWithTexture(car);
    spinner->setColor(Color3B(255, 209, 102));
    spinner->setPosition(window.width / 2, origin.y + 7 * cell + 40);
    // The higher order keeps the spinner above the other children, including those added after it,
    // wherever a touch drags it.
    addChild(spinner, 1);
    _spinner = spinner;

    Label* title = Label::createWithSystemFont("Zupo engine demo", "", 20);
    title->setPosition(window.width / 2, window.height - 30);
    addChild(title);
    Label* japanese = Label::createWithSystemFont("今回の結果 12個", "", 16);
    japanese->setTextColor(Color4B(20, 120, 172, 255));
    japanese->setPosition(window.width / 2, window.height - 56);
    addChild(japanese);

    _bar = ProgressTimer::create(Sprite::createWithTexture(car));
    _bar->setMidpoint(Vec2(0, 0));
    // Filling changes only along the picture's height, and the quarter turn below lays that
    // direction across the screen.
    _bar->setBarChangeRate(Vec2(0, 1));
    _bar->setRotation(-90);
    _bar->setPosition(window.width / 2, origin.y - 40);
    addChild(_bar);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        _spinner->setPosition(touch->getLocation());
        // Claiming the touch is what makes its later moves reach onTouchMoved.
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { _spinner->setPosition(touch->getLocation()); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

void DemoScene::update(float dt)
{
    _elapsed += dt;
    // 90 degrees a second, a full turn every 4 seconds.
    _spinner->setRotation(_elapsed * 90);
    // The remainder of the elapsed time over 3 seconds, so the bar starts again from empty: at 7.5
    // s it is 7.5 - 2 * 3 = 1.5, which shows 50 percent.
    float cycle = _elapsed - static_cast<float>(static_cast<int>(_elapsed / 3)) * 3;
    _bar->setPercentage(cycle / 3 * 100);
}
