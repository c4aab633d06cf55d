/*
 * Looks up a picture by frame name and falls back to an empty sprite.
 */
#include "Utils/PictureHelper.h"

#include "engine/scene/Sprite.h"

engine::Sprite* PictureHelper::pictureNamed(const std::string& frameName)
{
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName)) return picture;
    return engine::Sprite::create();
}
