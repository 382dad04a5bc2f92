#pragma once

#include "vfx/combat/EffectPool.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::Engine {
class LineRenderer;
class Material;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

class ParticleLayers;

/// The forked bolts along which Gloom jumps from enemy to enemy. Each changes shape once in its short life.
class ChainArcs {
public:
    ChainArcs(const VfxStage& stage, ParticleLayers& layers);

    void Play(Vec3 from, Vec3 to, Color color);

    void Step(float dt);
    void Clear();

private:
    static constexpr int Cap = 16;

    struct Arc {
        Engine::LineRenderer* Line;
        Engine::LineRenderer* Fork;
        Engine::LineRenderer* Halo; ///< null on the arc shader, which draws its own border of ink
        Color Tint = Colors::White;
        Vec3 From{};
        Vec3 To{};
        std::uint32_t Seed = 0;
        bool Rejagged = false;
        EffectClock Clock = {};

        void SetShown(bool shown) const;
        void Shape(std::uint32_t seed) const;
    };

    Arc CreateArc() const;
    Color HighlightOf(Color tint) const;
    void Draw(const Arc& arc) const;
    void DrawOnArcShader(const Arc& arc) const;
    void DrawWithHalo(const Arc& arc) const;

    VfxStage _stage;
    ParticleLayers& _layers;
    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::Material> _haloMaterial; ///< only when the arc shader is missing
    EffectPool<Arc> _arcs{Cap};
    std::uint32_t _serial = 0;
};

} // namespace Tarnwick::VFX
