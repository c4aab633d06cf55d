#pragma once

#include "engine/scene/Node.h"

/// One undo record of the tile-map play layer: which car moved and where along its axis it stood before.
///
/// A reference-counted record, never added to the scene.
class UndoNode : public engine::Node {
public:
    /// A record holding one reference for the caller, not autoreleased; null when `init` fails.
    static UndoNode* create(int stickTag, float lastPosition);
    ~UndoNode() override = default;

    /// The car's sprite tag: 6 the player's car, 13 and up an obstacle car.
    virtual int getStickTag() const;
    virtual void setStickTag(int stickTag);
    /// The car's coordinate along its axis before the move, in metres.
    virtual float getLastPosition() const;
    virtual void setLastPosition(float lastPosition);
    virtual bool init(int stickTag, float lastPosition);

private:
    int stickTag = 0;
    float lastPosition = 0;
};
