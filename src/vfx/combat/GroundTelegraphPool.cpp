/*
 * Shows attack warnings as circles, lines and cones, with one pool per shape. ShowRequest turns an
 * enemy's request into world space and passes it to the Show method for its shape, which other
 * callers may also use directly. That method rents a telegraph and hands it its size, time and
 * colours; from then on Update steps it until it ends. No budget is consulted on the way, since a
 * missing warning would cost the player a hit.
 */
#include "vfx/combat/GroundTelegraphPool.h"

#include "core/FrameOrder.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Time.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/TelegraphShapes.h"
#include "vfx/combat/ZarnInk.h"

namespace Tarnwick::VFX {

// The edge takes the theme's GroundTint and not its Rim.
TelegraphColors::TelegraphColors(Core::EnemyVfxTheme theme)
    : TelegraphColors(EnemyVfxThemePalette::Get(theme).GroundTint, EnemyVfxThemePalette::Get(theme).Core,
                      EnemyVfxThemePalette::Get(theme).Secondary) {}

// Derives the other two from the edge: (1, 0.5, 0) gives a nearly black core of (0.16, 0.04, 0)
// and a paler secondary.
TelegraphColors::TelegraphColors(Color edge)
    : TelegraphColors(edge, edge * Color{0.16f, 0.08f, 0.12f}, Lighten(edge, 0.25f)) {}

// Defined here to keep the telegraph and material types out of the header. Circles and cones share
// one set of materials, while lines need the trail shader. The pools are declared last and so are
// destroyed before the meshes and materials.
struct GroundTelegraphPool::Shapes {
    explicit Shapes(Engine::AssetStore& assets)
        : RoundMaterials(assets, ZarnShaderProps::MatVoid, ZarnShaderProps::ShaderVoid),
          LineMaterials(assets, ZarnShaderProps::MatInkTrail, ZarnShaderProps::ShaderInkTrail),
          Quad(PrimitiveMesh(assets, Engine::Primitive::Quad)) {}

    TelegraphMaterials RoundMaterials;
    TelegraphMaterials LineMaterials;
    std::shared_ptr<const Engine::Mesh> Quad;
    std::shared_ptr<const Engine::Mesh> Rect = ZarnVfxFactory::BuildForwardRect("ProcForwardLineRect");
    EffectPool<CircleTelegraph> Circles{32};
    EffectPool<LineTelegraph> Lines{16};
    EffectPool<ConeTelegraph> Cones{16};
};

GroundTelegraphPool::GroundTelegraphPool(Engine::SceneObject& object)
    : Component(object, Core::FrameOrder::EffectPools), _shapes(std::make_unique<Shapes>(GetAssets())) {}

// Must stay in this file: unique_ptr can delete Shapes only where the type is complete.
GroundTelegraphPool::~GroundTelegraphPool() = default;

// A line reads Length and Width, a cone Radius and ConeAngleDeg, a circle Radius alone. The theme
// converts to TelegraphColors implicitly on the way into each Show method.
void GroundTelegraphPool::ShowRequest(const Core::EnemyTelegraphRequest& request, float groundY) {
    const Vec3 origin = ToWorld(request.Origin, groundY);
    const Vec3 direction = ToWorld(request.Direction);
    switch (request.Shape) {
    case Core::EnemyTelegraphShape::Line:
        ShowLine(origin, direction, request.Length, request.Width, request.Duration, request.Theme);
        return;
    case Core::EnemyTelegraphShape::Cone:
        ShowCone(origin, direction, request.Radius, request.ConeAngleDeg, request.Duration, request.Theme);
        return;
    case Core::EnemyTelegraphShape::Circle: break;
    }
    // Whatever shape the request names, the blow still lands: warn of it.
    ShowCircle(origin, request.Radius, request.Duration, request.Theme);
}

// A rented telegraph may be a used one, so Show has to set everything that varies.
void GroundTelegraphPool::ShowCircle(Vec3 position, float radius, float duration, const TelegraphColors& colors) {
    const auto create = [this] { return CircleTelegraph(Object(), _shapes->Quad, _shapes->RoundMaterials); };
    _shapes->Circles.Rent(create).Show(position, radius, duration, colors);
}

void GroundTelegraphPool::ShowLine(Vec3 origin, Vec3 direction, float length, float width, float duration,
                                   const TelegraphColors& colors) {
    const auto create = [this] { return LineTelegraph(Object(), _shapes->Rect, _shapes->LineMaterials); };
    _shapes->Lines.Rent(create).Show(origin, direction, length, width, duration, colors);
}

void GroundTelegraphPool::ShowCone(Vec3 origin, Vec3 direction, float radius, float angleDegrees, float duration,
                                   const TelegraphColors& colors) {
    // Unlike the circle and the line, a cone is given no shared mesh.
    const auto create = [this] { return ConeTelegraph(Object(), _shapes->RoundMaterials); };
    _shapes->Cones.Rent(create).Show(origin, direction, radius, angleDegrees, duration, colors);
}

void GroundTelegraphPool::ClearAll() {
    _shapes->Circles.Clear();
    _shapes->Lines.Clear();
    _shapes->Cones.Clear();
}

void GroundTelegraphPool::Update() {
    // At a time step of zero the warnings stand still, so a pause does not run them out ahead of
    // their attacks.
    if (const float dt = GetTime().DeltaTime(); dt > 0.0f) {
        _shapes->Circles.Step(dt);
        _shapes->Lines.Step(dt);
        _shapes->Cones.Step(dt);
    }
}

} // namespace Tarnwick::VFX
