/*
 * Builds a scene as large as the window, with a central anchor that is ignored when the scene is
 * positioned.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/scene/NodeServices.h"

namespace engine {

Scene* Scene::create()
{
    return createAutoreleased<Scene>();
}

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(NodeServices::get().getWinSize());
    return true;
}

} // namespace engine
