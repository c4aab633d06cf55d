#pragma once

#include "engine/ui/Layer.h"

/// A full-screen layer that takes every touch while it is on stage, so nothing under it reacts: the base of the
/// overlays (pause and loading, help).
///
/// Its own children, menus included, still get their touches: they are asked before the layer.
class ModalLayer : public engine::Layer {
public:
    static ModalLayer* create();

    ~ModalLayer() override = default;
    void onEnter() override;
    /// Removes the listeners attached to this layer (its children keep theirs), then leaves the stage.
    void onExit() override;
    bool init() override;

    /// Closes the overlay: removes it from its parent with cleanup.
    virtual void menuCloseCallBack(engine::Ref* sender);
};
