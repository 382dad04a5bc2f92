/*
 * Draws a ribbon round a followed object that swells and rises where the threat logic reports a
 * peak. The ribbon's triangles are built once, and afterwards only positions and colours are
 * rewritten. The owner calls Initialize with a target and then TickAndSync, which moves the ring,
 * advances the logic and copies its state to the renderer, material and mesh, in that order. There
 * is no update of its own, so without those calls the picture stands still.
 */
#include "vfx/combat/ZarnThreatRingVisual.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::VFX {
namespace {

using namespace Engine;

constexpr PropertyId Visibility{"_Visibility"};
constexpr PropertyId RevealProgress{"_RevealProgress"};

// Taken from the logic so that each segment has exactly one peak to read; Reshape indexes the
// peaks by segment.
constexpr std::uint32_t Segments = Core::ThreatRingLogic::RadialSegments;
/// The seam's vertices are repeated, so that u can run from 0 to 1.
constexpr std::uint32_t Columns = Segments + 1;
/// The v of the inner edge, the outer edge and the halo.
constexpr std::array RowV{0.0f, 0.86f, 1.0f};

constexpr float InnerRadius = 1.48f;
constexpr float BaseOuterRadius = 2.42f;
constexpr float MaxPeakRadialBulge = 1.72f;
constexpr float OuterHaloMargin = 0.28f;
constexpr float BaseHeightY = 0.36f;
constexpr float MaxPeakLiftY = 0.52f;

/// The shader reads the danger from red.
constexpr Color DangerColor(float danger) {
    return {danger, 0.5f, 0.0f};
}

ZarnVfxFactory::MeshPtr BuildRibbon() {
    // The bounds are fixed because the vertices start at one point and move later. At a peak of 1
    // the halo reaches at most 2.42 + 1.72 + 0.035 + 0.075 + 0.28 = 4.53, inside the half width of
    // 5.5. Check this sum when raising a radius.
    MeshData mesh{.ExplicitBounds = Bounds::FromCenterSize({0.0f, 0.6f, 0.0f}, {11.0f, 3.0f, 11.0f})};
    for (const float v : RowV) {
        for (std::uint32_t column = 0; column < Columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.Uvs.size());
            mesh.Uvs.emplace_back(static_cast<float>(column) / Segments, v);
            // The last row and the last column only close quads begun by their neighbours, so they
            // start none themselves.
            if (v < RowV.back() && column < Segments) {
                const std::uint32_t beyond = here + Columns;
                mesh.Indices.insert(mesh.Indices.end(), {here, beyond, beyond + 1, here, beyond + 1, here + 1});
            }
        }
    }
    mesh.Positions.resize(mesh.Uvs.size(), Vec3(0.0f));
    // With normals of its own, the mesh is never taken for a broken model and swapped for a mended copy that would
    // stop following the reshaping.
    mesh.Normals.resize(mesh.Uvs.size(), Axis::Up);
    mesh.Colors.resize(mesh.Uvs.size(), DangerColor(0.0f));
    return std::make_shared<Mesh>(std::move(mesh), "ZarnThreatRing_DynamicRibbon");
}

// A loaded material is cloned because Sync writes this ring's values into it, and other users of
// the asset must not see them.
ZarnVfxFactory::MaterialPtr CreateRingMaterial(AssetStore& assets) {
    const auto authored = assets.Load<Material>("VFX/Mat_ZarnThreatRing");
    return authored ? authored->Clone() : Material::Create(assets, "Tarnwick/ZarnThreatRing");
}

} // namespace

ZarnThreatRingVisual::ZarnThreatRingVisual(SceneObject& object)
    : Component(object), _mesh(BuildRibbon()), _material(CreateRingMaterial(GetAssets())),
      _renderer(object.AddComponent<MeshRenderer>(_mesh, _material)) {
    _renderer.SetCastsShadows(false);
    _renderer.SetReceivesShadows(false);
    Sync();
}

bool ZarnThreatRingVisual::IsRendererVisible() const {
    return _renderer.IsEnabled();
}

void ZarnThreatRingVisual::Initialize(SceneObject* followTarget) {
    _followTarget = followTarget;
    // The rotation is cleared so that the angles in Reshape follow the world's axes, however the
    // target is turned.
    GetTransform().SetPositionAndRotation(
        followTarget != nullptr ? followTarget->GetTransform().Position() : Vec3(0.0f), NoRotation);
    GetTransform().SetLocalScale(1.0f);
    ResetVisuals();
}

void ZarnThreatRingVisual::ResetVisuals() {
    _logic.Reset();
    Sync();
}

void ZarnThreatRingVisual::TickAndSync(float dt, bool combatActive, Core::ThreatRingLogic::Agents activeAgents) {
    if (_followTarget) {
        // FollowTarget runs before the logic, so the peaks are worked out from the place where the
        // ring is drawn.
        _logic.Tick(dt, combatActive, FollowTarget(), activeAgents);
        Sync();
    }
}

void ZarnThreatRingVisual::ForcePreview(Core::ThreatRingLogic::Agents activeAgents) {
    if (_followTarget) {
        _logic.ForceActivateForPreview(FollowTarget(), activeAgents);
        Sync();
    }
}

Vec2 ZarnThreatRingVisual::FollowTarget() {
    const Vec3 position = _followTarget->GetTransform().Position();
    GetTransform().SetPositionAndRotation(position, NoRotation);
    return ToGround(position);
}

void ZarnThreatRingVisual::Sync() {
    _renderer.SetEnabled(_material && _logic.IsVisible());
    if (!_material) {
        return;
    }
    _material->SetFloat(Visibility, _logic.Visibility());
    _material->SetFloat(RevealProgress, _logic.RevealProgress());
    // A hidden ring keeps its old shape, and the mesh is edited again as soon as it shows.
    if (_logic.IsVisible()) {
        _mesh->Edit([this](MeshData& mesh) { Reshape(mesh); });
    }
}

void ZarnThreatRingVisual::Reshape(MeshData& mesh) const {
    // Time stays in double until after the sine, since a float would lose the small steps in a
    // long session and the waves would jerk.
    const double now = GetTime().Now();
    const auto wave = [now](double rate, float phase) { return static_cast<float>(std::sin(rate * now + phase)); };
    const float growth = SmoothLerp(0.88f, 1.0f, _logic.Visibility());

    for (std::uint32_t column = 0; column < Columns; ++column) {
        // The extra column wraps to bin 0 and lands exactly on the first, which closes the seam.
        const std::uint32_t bin = column % Segments;
        const float angle = TwoPi * static_cast<float>(bin) / Segments;
        const Vec2 outwards = UnitFromRadians(angle);
        const float peak = _logic.SmoothedPeaks()[bin];

        // The angle factors 4, 17 and 29 are whole numbers, so each wave meets itself after a full
        // turn. The ripple's two parts run in opposite directions and fade out with the peak,
        // while the wobble remains on a calm ring.
        const float wobble = 0.035f * wave(1.8, 4.0f * angle);
        const float ripple = (0.55f * wave(-9.5, 17.0f * angle) + 0.45f * wave(13.0, 29.0f * angle)) * 0.075f * peak;
        const float radius = growth * (BaseOuterRadius + MaxPeakRadialBulge * peak + wobble + ripple);
        const float height = BaseHeightY + MaxPeakLiftY * peak + 0.45f * ripple;

        const std::array rows{ToWorld(outwards * (growth * InnerRadius), BaseHeightY),
                              ToWorld(outwards * radius, height),
                              ToWorld(outwards * (radius + OuterHaloMargin), height + 0.04f * peak)};
        // The index must match the order in which BuildRibbon laid the vertices down: row by row,
        // Columns to a row.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            mesh.Positions[row * Columns + column] = rows[row];
            mesh.Colors[row * Columns + column] = DangerColor(peak);
        }
    }
}

} // namespace Tarnwick::VFX
