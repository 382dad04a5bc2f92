#pragma once

#include "base/Rotation.h"
#include "vfx/combat/EffectPool.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {

struct TelegraphMaterials {
    ZarnVfxFactory::MaterialPtr Ground;
    ZarnVfxFactory::MaterialPtr Fill; ///< the same, but always drawn over it
    /// The edge alone, drawn again over hills, creatures and spells. Null if the effect shader is missing.
    ZarnVfxFactory::MaterialPtr Outline;

    TelegraphMaterials(Engine::AssetStore& assets, std::string_view resourcePath, std::string_view shaderName);
};

/// What every warning has: an outer shape at full size with its outline, and an inner one that grows to fill it.
class TelegraphShape {
public:
    EffectClock Clock;

    void SetShown(bool shown) const;

protected:
    /// What sets the look of one kind of shape apart.
    struct Look {
        float CoreAlpha;
        float EdgeIntensity; ///< at first; it rises as the blow nears
        float StartAlpha;
        float EndAlpha;
        Color FillShade;     ///< times the edge colour
        float FillWhitening; ///< of its edge, by the end
        float FillEdgeGain;
        float FillEndAlpha;
        bool HasSecondary = true; ///< a line has no runes, and so no second colour
    };

    TelegraphShape(Engine::SceneObject& parent, const std::string& name,
                   const std::shared_ptr<const Engine::Mesh>& mesh, const TelegraphMaterials& materials);

    void Begin(Vec3 position, Quat rotation, float duration, const TelegraphColors& colors);
    /// Writes what all shapes share, and gives the outline all that the outer shape has.
    void Paint(const Look& look) const;
    Engine::MeshRenderer& Outer() const { return *_outer; }
    Engine::MeshRenderer& Inner() const { return *_inner; }

private:
    Engine::MeshRenderer* _outer;
    Engine::MeshRenderer* _inner;
    Engine::MeshRenderer* _outline;
    TelegraphColors _colors = Colors::White;
};

class CircleTelegraph : public TelegraphShape {
public:
    CircleTelegraph(Engine::SceneObject& parent, const std::shared_ptr<const Engine::Mesh>& quad,
                    const TelegraphMaterials& materials);

    void Show(Vec3 position, float radius, float duration, const TelegraphColors& colors);
    void Draw() const;
};

class LineTelegraph : public TelegraphShape {
public:
    LineTelegraph(Engine::SceneObject& parent, const std::shared_ptr<const Engine::Mesh>& rect,
                  const TelegraphMaterials& materials);

    void Show(Vec3 origin, Vec3 direction, float length, float width, float duration, const TelegraphColors& colors);
    void Draw() const;
};

class ConeTelegraph : public TelegraphShape {
public:
    ConeTelegraph(Engine::SceneObject& parent, const TelegraphMaterials& materials);

    void Show(Vec3 origin, Vec3 direction, float radius, float angleDegrees, float duration,
              const TelegraphColors& colors);
    void Draw() const;

private:
    ConeTelegraph(Engine::SceneObject& parent, ZarnVfxFactory::MeshPtr fan, const TelegraphMaterials& materials);

    ZarnVfxFactory::MeshPtr _fan;
};

} // namespace Tarnwick::VFX
