#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree the director runs; it spans the window.
class Scene : public Node {
public:
    static Scene* create();
    Scene() = default;
    bool init() override;
};

} // namespace engine
