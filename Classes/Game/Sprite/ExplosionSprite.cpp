/*
 * Plays a short burst that starts as soon as the sprite is created.
 */
#include "Game/Sprite/ExplosionSprite.h"

#include "Utils/AnimateCreator.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Create.h"

using namespace engine;

ExplosionSprite* ExplosionSprite::create()
{
    return createAutoreleased<ExplosionSprite>();
}

bool ExplosionSprite::init()
{
    if (!initWithSpriteFrameName("main_effect_1.png")) return false;
    // Runs only once the first frame is set, so a failed `init` starts no action.
    startAction();
    return true;
}

void ExplosionSprite::startAction()
{
    // The steps run one after another. The tint of zero duration restores the picture's own
    // colours before the frames play, and nothing here removes the sprite after the fade.
    runAction(Sequence::create({TintTo::create(0, Color3B(255, 255, 255)),
                                AnimateCreator::createAnimate("main_effect_%d.png", 1, 8, 0.1f), FadeOut::create(0.1f)}));
}
