#pragma once

#include "engine/particles/Curves.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::Engine {
class ParticleSystem;
class Texture;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

/// Counts are those at the full budget. Without a direction, particles fly every way.
struct SparkSpray {
    int Count = 0;
    Color Tint;
    Engine::FloatRange Speed;
    Vec3 Direction{};
    float Spread = 1.0f;
    float SizeScale = 1.0f;
    bool Confetti = false; ///< every other spark takes a confetti colour, if the skin has them
};

struct InkSpray {
    int Count = 0;
    Engine::FloatRange Speed;
    Engine::FloatRange Size;
    Engine::FloatRange Life;
    Vec3 Direction{};
    float Spread = 1.0f;
    bool Flat = false; ///< keeps near the horizontal
    bool SkinInk = true;
};

/// The few particle systems that all bursts share, so that no effect needs one of its own.
class ParticleLayers {
public:
    explicit ParticleLayers(const VfxStage& stage);

    /// Streaks in every direction.
    void EmitBurst(Vec3 position, int count, Color color, float scale);
    void EmitFlash(Vec3 position, float size, float life, Color color);
    void EmitSparks(Vec3 position, const SparkSpray& spray);
    /// A hoop of sparks around a line of flight, leaning back from it. It shows at every quality.
    void EmitSparkHalo(Vec3 position, Vec3 heading, Color color);
    void EmitInk(Vec3 position, const InkSpray& spray);
    void Clear();

private:
    static constexpr std::size_t BurstSystemCount = 24;

    /// A flash is a soft spot of light; a spark is the authored needle, or the same spot without one.
    struct Textures {
        std::shared_ptr<const Engine::Texture> Spot;
        std::shared_ptr<const Engine::Texture> Spark;

        static Textures Load(Engine::AssetStore& assets);
    };

    ParticleLayers(const VfxStage& stage, const Textures& textures);

    Vec3 DrawDirection(Vec3 direction, float spread) const;
    float Draw(Engine::FloatRange range) const { return range.At(_stage.Random.NextFloat()); }

    VfxStage _stage;
    std::array<Engine::ParticleSystem*, BurstSystemCount> _bursts;
    Engine::ParticleSystem& _flashes;
    Engine::ParticleSystem& _sparks;
    Engine::ParticleSystem& _ink;
    std::size_t _nextBurst = 0;
    int _confettiCounter = 0;
};

} // namespace Tarnwick::VFX
