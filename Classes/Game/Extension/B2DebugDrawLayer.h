#pragma once

#include "engine/render/CustomCommand.h"
#include "engine/render/Mat4.h"
#include "engine/ui/Layer.h"

#include <cstdint>

class b2World;
class GLESDebugDraw;

/// A layer that draws a Box2D world's debug picture (shapes, joints, boxes, pairs, centres of mass) over what lies
/// below it, in its own transform, every frame.
///
/// The layer owns its drawer; when it goes, the world is left without one.
class B2DebugDrawLayer : public engine::Layer {
public:
    /// `flags` picks what is drawn: 1 to 9 name a set of the debug bits, anything else shapes only.
    static B2DebugDrawLayer* create(b2World* world, float ptmRatio, int flags);
    B2DebugDrawLayer(b2World* world, float ptmRatio);
    ~B2DebugDrawLayer() override;

    virtual bool init(int flags);
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;
    /// The render pass's part: the world's debug drawing in the model-view matrix captured by `draw`.
    void onDraw();

    /// The Box2D debug bits of a `flags` argument.
    static std::uint32_t drawFlagsFor(int flags);

private:
    b2World* world;
    GLESDebugDraw* debugDraw = nullptr;
    float ptmRatio;
    engine::Mat4 savedModelView;
    engine::CustomCommand drawCommand;
};
