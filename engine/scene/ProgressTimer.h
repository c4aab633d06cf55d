#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// Shows part of a sprite's picture, as a gauge.
///
/// Bar type: the part shown is a rectangle whose size is, per axis, (1 - rate) + rate * percentage / 100 of
/// the picture (rate = the bar change rate), centred on the midpoint and pushed back inside the picture. With
/// midpoint (0, 0) and rate (1, 0) the bar fills from left to right.
class ProgressTimer : public Node {
public:
    enum class Type { Bar };

    /// A timer over `sprite`'s picture, at 0 %; null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer() = default;
    ~ProgressTimer() override;
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    /// Where the bar grows from, as a fraction of the picture (0, 0 is the bottom-left corner).
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    /// How much each axis follows the percentage: 1 follows it, 0 stays full.
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    Sprite* _sprite = nullptr;
    Type _type = Type::Bar;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    float _percentage = 0;
};

} // namespace engine
