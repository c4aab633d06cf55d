#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// Particles emitted from the node's position, described by a property list (a dictionary; every key optional):
///
///     "texture"            string  picture of one particle, beside the plist or through the search paths;
///                                  without one, particles are plain squares
///     "maxParticles"       int     alive at once (100, at most 16000)
///     "duration"           real    seconds of emission, -1 for ever (-1)
///     "emissionRate"       real    particles a second (maxParticles / life)
///     "life", "lifeVariance"                  seconds (1, 0)
///     "angle", "angleVariance"                degrees, counter-clockwise from +x: 90 is up (90, 0)
///     "speed", "speedVariance"                units a second (100, 0)
///     "gravityX", "gravityY"                  units a second squared (0, 0)
///     "positionVarianceX", "positionVarianceY"  units either side of the emitter (0, 0)
///     "startSize", "startSizeVariance", "endSize"  units; endSize -1 keeps the start size (16, 0, -1)
///     "startColor", "endColor"                arrays of four reals 0 to 1, r g b a ((1 1 1 1), start colour)
///
/// The emitter starts when the node enters; when its duration is over it stops emitting and the particles
/// alive live out their life. Variances come from a generator with a fixed seed, so runs repeat.
class ParticleSystem : public Node {
public:
    /// Null (logged) when the file is missing or is not a dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    ParticleSystem() = default;
    ~ParticleSystem() override;
    bool init(const std::string& plistFile);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    /// Whether it still emits.
    bool isActive() const { return _active; }
    void stopSystem() { _active = false; }
    std::size_t getParticleCount() const { return _particles.size(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float startSize = 0;
        float endSize = 0;
    };

    void emit();
    float vary(float value, float variance);

    Texture2D* _texture = nullptr;
    std::size_t _maxParticles = 100;
    float _duration = -1;
    float _emissionRate = 100;
    float _life = 1, _lifeVariance = 0;
    float _angle = 90, _angleVariance = 0;
    float _speed = 100, _speedVariance = 0;
    Vec2 _gravity;
    Vec2 _positionVariance;
    float _startSize = 16, _startSizeVariance = 0, _endSize = -1;
    Color4F _startColor;
    Color4F _endColor;

    std::vector<Particle> _particles;
    bool _active = true;
    float _elapsed = 0;
    float _emitCredit = 0;
    std::minstd_rand _random{1};
};

} // namespace engine
