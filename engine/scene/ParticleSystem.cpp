/*
 * Turns a property list into an emitter, simulates its particles and draws them as one batch of
 * triangles. init reads the settings and must succeed first; onEnter then schedules update, which
 * moves the living particles, drops the expired ones and emits new ones from a running credit.
 * draw changes no particle: it works out size and colour afresh from each one's age. Positions are
 * kept in the node's own space, so moving the node carries along the particles already emitted.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeServices.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 0.0174532925f;

float number(const ValueMap& map, const char* key, float fallback)
{
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// An array of any length but four counts as missing, so a colour is never taken in part.
Color4F color(const ValueMap& map, const char* key, const Color4F& fallback)
{
    auto found = map.find(key);
    if (found == map.end()) return fallback;
    const ValueVector& channels = found->second.asValueVector();
    if (channels.size() != 4) return fallback;
    return Color4F(channels[0].asFloat(), channels[1].asFloat(), channels[2].asFloat(), channels[3].asFloat());
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

std::uint8_t byte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem::~ParticleSystem()
{
    if (_texture) _texture->release();
}

bool ParticleSystem::init(const std::string& plistFile)
{
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(plistFile);
    if (path.empty()) {
        log("ParticleSystem: no particle file '%s'", plistFile.c_str());
        return false;
    }
    ValueMap config = files->getValueMapFromFile(path);
    if (config.empty()) {
        log("ParticleSystem: '%s' holds no emitter dictionary", path.c_str());
        return false;
    }
    // Four vertices a particle must fit the 16-bit indices of one draw.
    _maxParticles = static_cast<std::size_t>(std::clamp(number(config, "maxParticles", 100), 1.0f, 16000.0f));
    _duration = number(config, "duration", -1);
    // The floor keeps the default emission rate finite, since that divides by the life.
    _life = std::max(0.01f, number(config, "life", 1));
    _lifeVariance = number(config, "lifeVariance", 0);
    // The default needs _maxParticles and _life from above: 100 particles living 2 seconds give 50
    // a second, just enough to keep the emitter full.
    _emissionRate = number(config, "emissionRate", _maxParticles / _life);
    _angle = number(config, "angle", 90);
    _angleVariance = number(config, "angleVariance", 0);
    _speed = number(config, "speed", 100);
    _speedVariance = number(config, "speedVariance", 0);
    _gravity = Vec2(number(config, "gravityX", 0), number(config, "gravityY", 0));
    _positionVariance = Vec2(number(config, "positionVarianceX", 0), number(config, "positionVarianceY", 0));
    _startSize = number(config, "startSize", 16);
    _startSizeVariance = number(config, "startSizeVariance", 0);
    _endSize = number(config, "endSize", -1);
    _startColor = color(config, "startColor", Color4F(1, 1, 1, 1));
    _endColor = color(config, "endColor", _startColor);

    auto textureName = config.find("texture");
    if (textureName != config.end() && !textureName->second.asString().empty()) {
        std::string name = textureName->second.asString();
        // Without a slash, npos + 1 wraps to 0 and the folder part is empty.
        std::size_t slash = path.rfind('/');
        std::string beside = files->fullPathForFilename(path.substr(0, slash + 1) + name);
        TextureCache* textures = NodeServices::get().getTextureCache();
        // A picture that cannot be loaded does not fail init; draw then falls back to plain
        // squares.
        _texture = textures->addImage(beside.empty() ? name : beside);
        if (_texture) _texture->retain();
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

// A value of 90 with variance 10 gives 80 to 100. The generator advances even when the variance is
// 0, so adding or removing a call changes the later particles of a repeatable run.
float ParticleSystem::vary(float value, float variance)
{
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return value + variance * spread(_random);
}

void ParticleSystem::emit()
{
    Particle particle;
    particle.position = Vec2(vary(0, _positionVariance.x), vary(0, _positionVariance.y));
    float angle = vary(_angle, _angleVariance) * kRadiansPerDegree;
    float speed = vary(_speed, _speedVariance);
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    // Variance can push a life to zero or below, and draw divides by it.
    particle.life = std::max(0.01f, vary(_life, _lifeVariance));
    particle.startSize = std::max(0.0f, vary(_startSize, _startSizeVariance));
    // A negative setting takes this particle's own varied start size, not the configured one.
    particle.endSize = _endSize < 0 ? particle.startSize : _endSize;
    _particles.push_back(particle);
}

// Living particles move before new ones are emitted, so a new particle keeps its birth place and
// age 0 until the next update.
void ParticleSystem::update(float dt)
{
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity += _gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Removing before emission frees places under _maxParticles for this step and keeps age / life
    // below 1 in draw.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     _particles.end());
    if (!_active) return;
    _elapsed += dt;
    // The fraction left over is carried on: at 100 a second and 60 updates a second each step adds
    // about 1.67, so the first emits one particle and the second two.
    _emitCredit += _emissionRate * dt;
    while (_emitCredit >= 1) {
        _emitCredit -= 1;
        // Credit is spent even when the emitter is full; otherwise it would pile up and burst out
        // once places came free.
        if (_particles.size() < _maxParticles) emit();
    }
    // Checked after emission, so the step that crosses the end still emits in full, and a duration
    // of 0 emits during one update.
    if (_duration >= 0 && _elapsed >= _duration) _active = false;
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || _particles.empty()) return;
    const char* standard = _texture ? GLProgram::SHADER_POSITION_TEXTURE_COLOR : GLProgram::SHADER_POSITION_COLOR;
    GLProgram* program = getProgramToDrawWith(renderer, standard);
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    float opacity = getDisplayedOpacity() / 255.0f;
    for (const Particle& particle : _particles) {
        float t = particle.age / particle.life;
        // Half the side, as the square is centred on the particle: size 16 shrinking to 0 is 8 at
        // half life, so 4 here.
        float half = mix(particle.startSize, particle.endSize, t) / 2;
        float alpha = mix(_startColor.a, _endColor.a, t) * opacity;
        // The channels are multiplied by alpha, which already includes the node's opacity: full
        // red at alpha 0.5 is stored as 128, 0, 0, 128.
        Color4B shade(byte(mix(_startColor.r, _endColor.r, t) * alpha),
                      byte(mix(_startColor.g, _endColor.g, t) * alpha),
                      byte(mix(_startColor.b, _endColor.b, t) * alpha), byte(alpha));
        const float corners[4][4] = {
            {-half, -half, 0, 1}, {half, -half, 1, 1}, {-half, half, 0, 0}, {half, half, 1, 0}};
        // At 16000 particles the last base is 63996 and the last index 63999, which still fits 16
        // bits.
        auto base = static_cast<std::uint16_t>(vertices.size());
        for (const auto& corner : corners) {
            Vertex vertex;
            // The corner is added before the transform, so the node's scale and rotation act on
            // the squares as well as on their places.
            Vec2 p = transform.apply(particle.position + Vec2(corner[0], corner[1]));
            vertex.x = p.x;
            vertex.y = p.y;
            vertex.u = corner[2];
            vertex.v = corner[3];
            vertex.color = shade;
            vertices.push_back(vertex);
        }
        for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
    }
    renderer->addTriangles(getGlobalZOrder(), program, _texture, vertices.data(), vertices.size(), indices.data(),
                           indices.size());
}

} // namespace engine
