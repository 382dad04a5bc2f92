/*
 * Draws the enemies' projectiles: it owns the flights and gives each launch a view made of a mesh
 * and a trail. The launch signal leads to Show, which takes a view, shapes and colours it for the
 * kind and places it. A tick moves the flights first and then has the views follow by projectile
 * number, letting go of those whose flight has ended. Views are hidden wherever the battlefield
 * reports the spot as not visible.
 */
#include "horde/attacks/EnemyProjectilePool.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Horde {
namespace {

namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;
using Kind = EnemyProjectileKind;

constexpr Engine::PropertyId IsWhirlwind{"_IsWhirlwind"};

/// A fluted funnel one metre tall that leans a little as it rises.
std::shared_ptr<const Engine::Mesh> BuildTornadoFunnel() {
    constexpr std::uint32_t Rings = 18;
    constexpr std::uint32_t Segments = 24;
    // One column more than there are segments, so the seam has two vertices, with u = 0 and u = 1.
    constexpr std::uint32_t RingStride = Segments + 1;

    Engine::MeshData mesh;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        const float height = static_cast<float>(ring) / Rings;
        // Above 88% of the height the rim draws in, to 0.78 of its width at the top: (0.18 + 0.7)
        // * 0.78 = 0.69.
        const float lip = 1.0f - 0.22f * Clamp01((height - 0.88f) / 0.12f);
        const float radius = (0.18f + 0.7f * Clamp01(std::pow(height, 0.72f))) * lip;
        const Vec2 center = 0.08f * height * Vec2{std::sin(6.28f * height), std::cos(6.28f * height)};
        for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
            const float around = static_cast<float>(segment) / Segments;
            // Three ridges around, a whole number, so the first and last columns meet; the height
            // term twists them on the way up.
            const float flute = 1.0f + 0.16f * std::sin(12.0f * height + 3.0f * TwoPi * around);
            mesh.Positions.push_back(ToWorld(center + UnitFromRadians(TwoPi * around) * radius * flute, height));
            mesh.Uvs.emplace_back(around, height);
            // The last ring and the last column start no cell. Indices into the ring above are
            // written before its vertices, which the next pass adds.
            if (ring < Rings && segment < Segments) {
                const std::uint32_t low = ring * RingStride + segment;
                const std::uint32_t high = low + RingStride;
                mesh.Indices.insert(mesh.Indices.end(), {low, high, low + 1, low + 1, high, high + 1});
            }
        }
    }
    Engine::RecalculateNormals(mesh);
    return std::make_shared<Engine::Mesh>(std::move(mesh), "ProcEnemyTornadoFunnel");
}

bool IsDart(Kind kind) {
    return kind == Kind::PlasmaDart || kind == Kind::SplittingFissionBolt;
}

struct Proportions {
    Vec3 BodyScale;
    float TrailSeconds;
    float TrailStartWidth;
    float TrailEndWidth;
};

Proportions ProportionsOf(Kind kind, float radius) {
    constexpr Vec3 DartShape{1.0f, 1.0f, 1.25f};
    // The floor takes over below a radius of about 0.29. A dart of radius 0.5 gets 1.55 * 0.5 =
    // 0.775.
    const float size = std::max(1.55f * radius, 0.45f);
    switch (kind) {
    case Kind::PlasmaDart: return {DartShape * 1.15f * size, 0.28f, 0.65f * size, 0.04f};
    case Kind::SplittingFissionBolt: return {DartShape * 1.35f * size, 0.28f, 0.65f * size, 0.04f};
    case Kind::PiercingTornado:
        // Built from the radius itself, not size: at 1.15 the funnel is scaled 1.32 across and 2.2
        // high, as 1.75 * 1.15 = 2.01 falls below the minimum.
        return {{1.15f * radius, std::max(1.75f * radius, 2.2f), 1.15f * radius}, 0.36f, 1.25f * radius, 0.15f};
    case Kind::LobbedAcidGlobule: return {Vec3{1.1f, 0.95f, 1.35f} * size, 0.32f, 0.72f * size, 0.06f};
    case Kind::EnergyOrb: break;
    }
    return {Vec3(size), 0.22f, 0.62f * size, 0.04f};
}

/// Degrees a second about the body's own axes.
Vec3 SpinOf(Kind kind) {
    switch (kind) {
    case Kind::LobbedAcidGlobule: return {240.0f, 180.0f, 0.0f};
    case Kind::PiercingTornado: return {0.0f, 640.0f, 0.0f};
    default: return {};
    }
}

// Sets each property for every kind, zeros included, so a view that showed another kind before
// keeps nothing of it.
void Paint(Engine::PropertyBlock& body, Engine::PropertyBlock& trail, const EnemyProjectile& projectile) {
    const VFX::EnemyThemeColors colors = VFX::EnemyVfxThemePalette::Get(projectile.Theme);
    const bool isTornado = projectile.Kind == Kind::PiercingTornado;
    body.SetColor(Props::CoreColor, colors.Core);
    body.SetColor(Props::RimColor, colors.Rim);
    body.SetColor(Props::SecondaryColor, colors.Secondary);
    body.SetFloat(Props::RimIntensity, isTornado ? 5.2f : 4.4f);
    body.SetFloat(Props::SwirlSpeed, isTornado ? 5.5f : 3.2f);
    body.SetFloat(IsWhirlwind, isTornado ? 1.0f : 0.0f);
    body.SetFloat(Props::TailFade, IsDart(projectile.Kind) ? 0.55f : 0.0f);
    body.SetFloat(Props::Alpha, 1.0f);

    trail.SetColor(Props::CoreColor, colors.Core);
    trail.SetColor(Props::EdgeColor, colors.Rim);
    trail.SetFloat(Props::EdgeIntensity, 3.8f);
    trail.SetFloat(Props::EdgeWidth, 0.34f);
    trail.SetFloat(Props::Breakup, 0.38f);
    trail.SetFloat(Props::Alpha, 0.92f);
}

} // namespace

// The launch connection gives views to the two darts of a split as well, since they too pass
// through the flights' launch. Its handler captures this, so the pool must stay at one address.
EnemyProjectilePool::EnemyProjectilePool(Engine::SceneObject& parent, const Battlefield& field)
    : _parent(parent), _field(field), _flights(field.Map),
      _bodyMaterial(Factory::CreateMaterial(parent.GetScene().GetContext().Assets, Props::MatProjectile,
                                            Props::ShaderProjectile)),
      _trailMaterial(
          Factory::CreateMaterial(parent.GetScene().GetContext().Assets, Props::MatInkTrail, Props::ShaderInkTrail)),
      _orbMesh(Factory::BuildIcosphere(2, 0.5f, "EnemyOrbIcosphere")),
      _dartMesh(Factory::BuildTeardrop(0.55f, 1.1f, 0.34f, 0.14f, "EnemyDartTeardrop")),
      _tornadoMesh(BuildTornadoFunnel()),
      _launched(_flights.OnLaunched.Connect([this](const EnemyProjectile& projectile) { Show(projectile); })) {}

void EnemyProjectilePool::SpawnOrb(Vec2 origin, Vec2 direction, float speed, float radius, float damage, float lifetime,
                                   Core::EnemyVfxTheme theme) {
    _flights.SpawnProjectile(origin, direction,
                             {.Kind = Kind::EnergyOrb, .Speed = speed, .Radius = radius, .Lifetime = lifetime}, theme,
                             Core::PlayerHitEffect::SimpleDamage(damage, true));
}

// Passes on only the damage and the perfect-dash flag; knockback and fear are dropped. The
// flights' OnHitPlayer signal is not raised on this path.
void EnemyProjectilePool::Tick(float dt, Vec2 playerPos, float playerRadius,
                               const std::function<void(float, bool)>& onHitPlayer) {
    if (dt <= 0.0f) {
        return;
    }
    _flights.Tick(dt, playerPos, playerRadius, [&onHitPlayer](const Core::PlayerHitEffect& hit) {
        if (onHitPlayer) {
            onHitPlayer(hit.Damage, hit.CanTriggerPerfectDash);
        }
    });
    // Runs after the flights, so that views take this tick's positions and those of ended flights
    // go at once.
    FollowFlights(dt);
}

void EnemyProjectilePool::Tick(float dt, Vec2 playerPos, float playerRadius) {
    if (dt <= 0.0f) {
        return;
    }
    _flights.Tick(dt, playerPos, playerRadius);
    FollowFlights(dt);
}

void EnemyProjectilePool::FollowFlights(float dt) {
    _views.KeepIf([&](const ProjView& view) {
        const EnemyProjectile* projectile = _flights.Find(view.ProjectileId);
        if (projectile != nullptr) {
            Place(view, *projectile);
            Engine::Transform& body = view.Body->GetTransform();
            // Multiplying on the right turns the body about its own axes, and normalizing keeps
            // rounding from building up. At 640 degrees a second, a step of 0.016 s adds about 10
            // degrees.
            body.SetLocalRotation(glm::normalize(body.LocalRotation() * Euler(SpinOf(projectile->Kind) * dt)));
        }
        return projectile != nullptr;
    });
}

// Launches nothing: the views stay until the next tick that follows the flights, which finds no
// flight for them.
void EnemyProjectilePool::ShowEachKind(Vec2 where) {
    for (const EnemyProjectileKind kind : EnemyProjectileKinds) {
        // Flights are numbered from 1, so no flight claims these views.
        Show({.Id = 0, .Kind = kind, .Pos = where, .StartPos = where, .Radius = 0.3f, .Lifetime = 1.0f});
    }
}

void EnemyProjectilePool::ClearAll() {
    _flights.ClearAll();
    _views.Clear();
}

// Clearing in both directions keeps old points from joining up with new ones. The trail sits on
// the root, so switching that object covers the mesh beneath it as well.
void EnemyProjectilePool::ProjView::SetShown(bool shown) const {
    Trail->Clear();
    Trail->Object().SetActive(shown);
}

// The trail is on the root and the mesh on a child, so the body can spin and scale without turning
// the trail. The orb mesh is only a start; Shape sets the one for the kind.
EnemyProjectilePool::ProjView EnemyProjectilePool::CreateView() const {
    Engine::SceneObject& root = _parent.CreateChild("EnemyProj");
    auto& trail = root.AddComponent<Engine::TrailRenderer>(_trailMaterial);
    trail.SetMinVertexDistance(0.14f);
    trail.Style() = {.Tint = {.AlphaKeys = {{0.0f, 0.95f}, {0.45f, 0.65f}, {1.0f, 0.0f}}}, .CapVertices = 2};
    return {.Body = &Factory::CreateMeshView(root, "Mesh", _orbMesh, _bodyMaterial), .Trail = &trail};
}

void EnemyProjectilePool::Show(const EnemyProjectile& projectile) {
    ProjView& view = _views.Rent([this] { return CreateView(); });
    view.ProjectileId = projectile.Id;
    Shape(view, projectile);
    Paint(view.Body->Properties(), view.Trail->Properties(), projectile);
    // The fallback covers views without velocity, such as those of ShowEachKind.
    view.Trail->GetTransform().SetRotation(LookRotation(ToWorld(NormalizeOr(projectile.Vel, Vec2{1.0f, 0.0f}))));
    Place(view, projectile);
}

void EnemyProjectilePool::Shape(const ProjView& view, const EnemyProjectile& projectile) const {
    const Proportions proportions = ProportionsOf(projectile.Kind, projectile.Radius);
    const auto& roundMesh = projectile.Kind == Kind::PiercingTornado ? _tornadoMesh : _orbMesh;
    view.Body->SetMesh(IsDart(projectile.Kind) ? _dartMesh : roundMesh);
    // Resets the rotation too, so spin left from an earlier use does not carry over.
    view.Body->GetTransform().SetLocalPose({}, NoRotation, proportions.BodyScale);
    view.Trail->SetDuration(proportions.TrailSeconds);
    view.Trail->Style().SetWidths(proportions.TrailStartWidth, proportions.TrailEndWidth);
}

void EnemyProjectilePool::Place(const ProjView& view, const EnemyProjectile& projectile) const {
    Engine::SceneObject& root = view.Trail->Object();
    root.GetTransform().SetPosition(_field.AboveGround(projectile.Pos, projectile.HeightAboveGround()));
    // A trail kept through the fog would span the gap when the projectile comes out again.
    if (const bool visible = _field.IsVisible(projectile.Pos); visible != root.IsActive()) {
        view.SetShown(visible);
    }
}

} // namespace Tarnwick::Horde
