#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
}

/// A picture with a horizontal bar gauge over its middle, filling from left to right.
class MeterSprite : public engine::Sprite {
public:
    /// The picture of frame `frameName` with the gauge of frame `barFrameName`, full; null when a name is null or
    /// a frame is missing.
    static MeterSprite* create(const char* frameName, const char* barFrameName);

    ~MeterSprite() override = default;
    using engine::Sprite::init;
    bool init(const char* frameName, const char* barFrameName);

    /// The gauge: the child with tag 1.
    engine::ProgressTimer* getProgress() const;
    /// Shows `percentage`, kept between 0 and 100.
    void setPercentage(float percentage);
    /// The gauge's percentage; 0 without a gauge.
    float getPercentage() const;
};
