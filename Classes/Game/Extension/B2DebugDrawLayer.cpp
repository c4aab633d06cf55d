/*
 * Hooks a debug drawer into a Box2D world and replays the world's debug picture in the render
 * pass. Setup creates the drawer and registers it with the world. Each frame then has two stages:
 * the draw call works out the matrix and queues a command, and the command later runs the world's
 * drawing with that matrix. The saved matrix is the only state passed between the stages.
 */
#include "Game/Extension/B2DebugDrawLayer.h"

#include "Game/Extension/GLESRender.h"

#include "engine/director/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

#include <box2d/box2d.h>

#include <GLES2/gl2.h>

#include <new>

using namespace engine;

B2DebugDrawLayer* B2DebugDrawLayer::create(b2World* world, float ptmRatio, int flags)
{
    auto* layer = new (std::nothrow) B2DebugDrawLayer(world, ptmRatio);
    if (layer && layer->init(flags)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

B2DebugDrawLayer::B2DebugDrawLayer(b2World* drawnWorld, float ratio) : world(drawnWorld), ptmRatio(ratio) {}

B2DebugDrawLayer::~B2DebugDrawLayer()
{
    // Without a drawer this layer never registered one, as when the base init failed, so the
    // world's setting is left alone. The world must still exist here, and it lets go of the drawer
    // before the drawer is deleted.
    if (debugDraw && world) world->SetDebugDraw(nullptr);
    delete debugDraw;
}

std::uint32_t B2DebugDrawLayer::drawFlagsFor(int flags)
{
    // Each set is an OR of Box2D's single-bit flags: 4 gives joint 0x2 | box 0x4 | pair 0x8 =
    // 0x0E. Both 2 and 5 give the same set.
    const std::uint32_t shape = b2Draw::e_shapeBit;
    const std::uint32_t joint = b2Draw::e_jointBit;
    const std::uint32_t box = b2Draw::e_aabbBit;
    const std::uint32_t pair = b2Draw::e_pairBit;
    const std::uint32_t centre = b2Draw::e_centerOfMassBit;
    switch (flags) {
    case 1: return shape | centre;
    case 2: return shape | box | centre;
    case 3: return shape | joint | box | pair;
    case 4: return joint | box | pair;
    case 5: return shape | box | centre;
    case 6: return joint | box | pair | centre;
    case 7: return shape | joint | box | centre;
    case 8: return shape | joint | pair | centre;
    case 9: return shape | joint | box | pair | centre;
    default: return shape;
    }
}

bool B2DebugDrawLayer::init(int flags)
{
    if (!Layer::init()) return false;
    debugDraw = new GLESDebugDraw(ptmRatio);
    if (world) world->SetDebugDraw(debugDraw);
    debugDraw->SetFlags(drawFlagsFor(flags));
    return true;
}

void B2DebugDrawLayer::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    Layer::draw(renderer, transform, flags);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    // Nodes hand the renderer their vertices already transformed; the world's are not, so the layer's transform
    // travels to the render pass as the model-view matrix.
    renderer->pushMatrix();
    renderer->loadMatrix(renderer->getMatrix() * Mat4::fromAffine(transform));
    // Copied because popMatrix below takes the matrix off the stack before the queued command
    // runs.
    savedModelView = renderer->getMatrix();
    drawCommand.init(getGlobalZOrder());
    // The command holds a bare `this`, so the layer has to live until the render pass has run it.
    drawCommand.func = [this] { onDraw(); };
    renderer->addCommand(&drawCommand);
    renderer->popMatrix();
}

void B2DebugDrawLayer::onDraw()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !world) return;
    const Mat4 remembered = renderer->getMatrix();
    renderer->loadMatrix(savedModelView);
    world->DebugDraw();
    renderer->loadMatrix(remembered);
}
