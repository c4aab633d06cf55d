#pragma once

namespace engine {
class Sprite;
}

/// Shader effects for sprites.
class ShaderFunction {
public:
    /// Draws the sprite in gray with the program of "gray.vsh" and "gray.fsh"; a null sprite, or a program that
    /// does not build, leaves the sprite as it is.
    static void graySprite(engine::Sprite* sprite);
};
