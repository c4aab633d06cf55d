/*
 * Helpers for widget tests: one supplies sprite frames without image files, the other shows which
 * touches no widget claimed. The touch listener keeps a reference to the caller's journal, so the
 * journal must outlive it.
 */
#include "engine/ui/tests/UiTestSupport.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdint>
#include <vector>

namespace engine {
namespace testing {

void addTestFrame(const std::string& name, const Size& size)
{
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    // Four bytes a pixel, all 255, give opaque white: a 100 x 40 frame takes 16000 bytes.
    Image image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
    Texture2D* texture = Texture2D::createWithImage(image);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, Rect(Vec2::ZERO, size)), name);
}

void recordTouchesBehind(Scene* scene, std::vector<std::string>& journal)
{
    auto* behind = EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [&journal](Touch*, Event*) {
        journal.push_back("behind");
        // Returning false leaves the touch unclaimed, so this listener gets no move or end for it.
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, scene);
}

} // namespace testing
} // namespace engine
