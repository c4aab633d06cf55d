#pragma once

#include "engine/ui/Layer.h"

namespace engine {
class Node;
}

/// A full-screen layer that takes every touch while it is on stage, so nothing under it reacts: the base of the
/// overlays (pause and loading, help).
///
/// Its own children, menus included, still get their touches: they are asked before the layer.
class ModalLayer : public engine::Layer {
public:
    static ModalLayer* create();
    /// Gives `owner` the listener that makes it modal: it accepts and swallows every touch, so nothing under
    /// `owner` gets one. `owner`'s children are asked first and still get theirs.
    static void takeEveryTouch(engine::Node* owner);

    ~ModalLayer() override = default;
    void onEnter() override;
    /// Removes the listeners attached to this layer (its children keep theirs), then leaves the stage.
    void onExit() override;
    bool init() override;

    /// Closes the overlay: removes it from its parent with cleanup.
    virtual void menuCloseCallBack(engine::Ref* sender);
};
