/*
 * Builds an opaque white picture, turns it into a texture and registers a frame covering it, so
 * that lookups by name succeed without the real sheets.
 */
#include "WidgetTestFrames.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdint>
#include <vector>

void addWidgetTestFrame(const std::string& name, const engine::Size& size)
{
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    // Four bytes a pixel: a 10 x 20 frame takes 800.
    engine::Image image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(engine::Vec2::ZERO, size)), name);
}
