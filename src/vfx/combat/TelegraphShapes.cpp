/*
 * Draws ground warnings as circles, lines and cones, in which a fill grows until it reaches full
 * size as the clock runs out. A shape has an outer view for the whole area, an inner view for the
 * fill, and an outline parented to the outer one. Show calls Begin to set the clock, colours and
 * pose, then scales the outer view, then calls Draw. That order matters, because Draw reads the
 * full size back from the outer view's scale, sizes the fill from it and passes a Look to Paint.
 */
#include "vfx/combat/TelegraphShapes.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ZarnInk.h"

namespace Tarnwick::VFX {
namespace {

using namespace Engine;
namespace Props = ZarnShaderProps;

constexpr PropertyId IsWarning{"_IsWarning"};
constexpr PropertyId IsOutline{"_IsOutline"};
constexpr PropertyId HalfAngle{"_HalfAngle"};

/// A circle's quad is a little wider than the circle, to leave room for the border of ink.
constexpr float QuadPerRadius = 2.15f;
constexpr std::uint32_t ConeSegments = 24;
// Both the fan's texture coordinates and the cone's edge radius derive from this, which keeps the
// drawn edge on the rim.
constexpr float ConeUvRadius = 0.45f;

using Number = std::pair<PropertyId, float>;

void SetNumbers(MeshRenderer& view, std::initializer_list<Number> numbers) {
    for (const auto& [id, value] : numbers) {
        view.Properties().SetFloat(id, value);
    }
}

ZarnVfxFactory::MeshPtr BuildFan() {
    // One hub and 25 rim points, as 24 segments need a point at both ends. The hub at index 0
    // keeps its position and its 0.5 coordinates for good; the rim is collapsed onto it until
    // SpreadFan runs.
    MeshData fan{.Positions = std::vector(ConeSegments + 2, Vec3(0.0f)),
                 .Uvs = std::vector(ConeSegments + 2, Vec2(0.5f))};
    for (std::uint32_t spoke = 1; spoke <= ConeSegments; ++spoke) {
        // The last triangle uses points 24 and 25, the end of the list.
        fan.Indices.insert(fan.Indices.end(), {0, spoke, spoke + 1});
    }
    return std::make_shared<Mesh>(std::move(fan), "ProcTelegraphCone");
}

void SpreadFan(MeshData& fan, float angleDegrees) {
    for (std::uint32_t spoke = 0; spoke <= ConeSegments; ++spoke) {
        // Spokes are centred on straight ahead: for 90 degrees, spoke 0 lies at -45, spoke 12 at 0
        // and spoke 24 at 45. The cast prevents an integer division.
        const Vec2 tip = DirectionOfYaw(angleDegrees * (static_cast<float>(spoke) / ConeSegments - 0.5f));
        fan.Positions[spoke + 1] = ToWorld(tip);
        fan.Uvs[spoke + 1] = 0.5f + ConeUvRadius * tip;
    }
}

} // namespace

TelegraphMaterials::TelegraphMaterials(AssetStore& assets, std::string_view resourcePath, std::string_view shaderName)
    : Ground(ZarnVfxFactory::CreateMaterial(assets, resourcePath, shaderName)) {
    constexpr float SlopeAllowance = 0.6f;
    Ground->SetBlend(BlendMode::Alpha);
    Ground->SetQueue(EffectQueue::Telegraphs);
    Ground->SetFloat(IsWarning, 1.0f);
    Ground->State().DepthBias = SlopeAllowance;
    // The clones are taken after the settings above, so that they inherit the blend, warning flag
    // and depth bias. A setting meant for all of them must go before this line.
    Fill = Ground->Clone();
    Fill->SetQueue(EffectQueue::TelegraphFills);
    // The outline is made only when the effect shader itself is in use; otherwise Outline isn't
    // assigned.
    if (ZarnVfxFactory::IsZarnShader(Ground.get(), shaderName)) {
        Outline = Ground->Clone();
        Outline->SetQueue(EffectQueue::TelegraphOutlines);
        Outline->SetFloat(IsOutline, 1.0f);
        // The outline passes the depth test everywhere, so scenery in front doesn't hide it.
        Outline->State().DepthTest = Comparison::Always;
    }
}

// The outline hangs under the outer view's object, so it follows that view's pose, scale and
// visibility. This is why SetShown and Begin handle only two views. It also means that _outer must
// be initialised before _outline.
TelegraphShape::TelegraphShape(SceneObject& parent, const std::string& name, const std::shared_ptr<const Mesh>& mesh,
                               const TelegraphMaterials& materials)
    : _outer(&ZarnVfxFactory::CreateMeshView(parent, name + "Outer", mesh, materials.Ground)),
      _inner(&ZarnVfxFactory::CreateMeshView(parent, name + "Inner", mesh, materials.Fill)),
      _outline(&ZarnVfxFactory::CreateMeshView(_outer->Object(), "Outline", mesh, materials.Outline)) {}

void TelegraphShape::SetShown(bool shown) const {
    _outer->Object().SetActive(shown);
    _inner->Object().SetActive(shown);
}

void TelegraphShape::Begin(Vec3 position, Quat rotation, float duration, const TelegraphColors& colors) {
    // Even a zero or negative duration gives a warning of 0.1.
    Clock = {std::max(duration, 0.1f)};
    _colors = colors;
    _outer->GetTransform().SetPositionAndRotation(position, rotation);
    // The fill lies slightly above the ground shape, so that the two don't share a plane.
    _inner->GetTransform().SetPositionAndRotation(Raised(position, 0.012f), rotation);
}

// Writes the colours and strengths for the current progress into the views' property blocks,
// leaving the shared materials untouched.
void TelegraphShape::Paint(const Look& look) const {
    const float progress = Clock.Progress();
    // Squaring holds most of the brightening back until the end: from 2.8, the edge reaches 3.55
    // at half time and 5.8 at the finish.
    const float intensity = look.EdgeIntensity + 3.0f * Square(progress);

    PropertyBlock& outer = _outer->Properties();
    outer.SetColor(Props::CoreColor, _colors.Core.WithAlpha(look.CoreAlpha));
    outer.SetColor(Props::EdgeColor, _colors.Edge);
    if (look.HasSecondary) {
        outer.SetColor(Props::SecondaryColor, _colors.Secondary);
    }
    outer.SetFloat(Props::EdgeIntensity, intensity);
    outer.SetFloat(Props::Alpha, Lerp(look.StartAlpha, look.EndAlpha, progress));
    // Copies the whole block, including the shape numbers set in the constructors and the cone's
    // angle, so the outline matches the ground shape. It has to follow the writes above, or the
    // outline would lag a draw behind.
    _outline->Properties() = outer;

    PropertyBlock& inner = _inner->Properties();
    // The edge colour is made opaque first, so that the fill's alpha comes from FillShade alone.
    inner.SetColor(Props::CoreColor, _colors.Edge.WithAlpha(1.0f) * look.FillShade);
    inner.SetColor(Props::EdgeColor, Lighten(_colors.Edge, look.FillWhitening * progress));
    if (look.HasSecondary) {
        inner.SetColor(Props::SecondaryColor, _colors.Secondary);
    }
    inner.SetFloat(Props::EdgeIntensity, look.FillEdgeGain * intensity);
    inner.SetFloat(Props::Alpha, Lerp(0.45f, look.FillEndAlpha, progress));

    // Should the effect shader be missing, these keep the warning a see-through patch in the right colour.
    outer.SetColor(Props::BaseColor, _colors.Edge.WithAlpha(0.25f));
    inner.SetColor(Props::BaseColor, _colors.Edge.WithAlpha(0.25f));
}

CircleTelegraph::CircleTelegraph(SceneObject& parent, const std::shared_ptr<const Mesh>& quad,
                                 const TelegraphMaterials& materials)
    : TelegraphShape(parent, "TelegraphCircle", quad, materials) {
    // The quad is 2.15 radii wide but the circle only 2, so its edge falls at about 0.93 of the
    // quad's half-width.
    const Number edge{Props::EdgeRadius, 2.0f / QuadPerRadius};
    SetNumbers(Outer(), {edge,
                         {Props::RingRadius, 0.86f},
                         {Props::RingWidth, 0.045f},
                         {Props::RuneIntensity, 1.15f},
                         {Props::SwirlSpeed, 0.85f}});
    SetNumbers(Inner(), {edge, {Props::RingRadius, 0.84f}, {Props::RingWidth, 0.06f}, {Props::RuneIntensity, 0.35f}});
}

void CircleTelegraph::Show(Vec3 position, float radius, float duration, const TelegraphColors& colors) {
    // The quad is turned to lie flat, so its size goes into x and y, where the line and cone use x
    // and z.
    Begin(Raised(position, 0.06f), Euler(90.0f, 0.0f, 0.0f), duration, colors);
    // A radius of 2 gives a quad of 4.3; below 0.4 the radius is raised to 0.4, giving 0.86.
    const float size = QuadPerRadius * std::max(radius, 0.4f);
    Outer().GetTransform().SetLocalScale({size, size, 1.0f});
    Draw();
}

void CircleTelegraph::Draw() const {
    // The fill starts at 0.35, below the smallest outer size of 0.86, so it can only grow. For an
    // outer size of 4.3 it is 2.325 at half time.
    const float size = Lerp(0.35f, Outer().GetTransform().LocalScale().x, Clock.Progress());
    Inner().GetTransform().SetLocalScale({size, size, 1.0f});
    Paint({.CoreAlpha = 0.44f,
           .EdgeIntensity = 2.8f,
           .StartAlpha = 0.76f,
           .EndAlpha = 1.0f,
           .FillShade = {0.25f, 0.12f, 0.16f, 0.32f},
           .FillWhitening = 0.45f,
           .FillEdgeGain = 1.15f,
           .FillEndAlpha = 0.95f});
}

LineTelegraph::LineTelegraph(SceneObject& parent, const std::shared_ptr<const Mesh>& rect,
                             const TelegraphMaterials& materials)
    : TelegraphShape(parent, "TelegraphLine", rect, materials) {
    SetNumbers(Outer(), {{Props::EdgeWidth, 0.22f}, {Props::Breakup, 0.14f}, {Props::HeadFade, 0.015f}});
    SetNumbers(Inner(), {{Props::EdgeWidth, 0.35f}, {Props::Breakup, 0.18f}, {Props::HeadFade, 0.01f}});
}

void LineTelegraph::Show(Vec3 origin, Vec3 direction, float length, float width, float duration,
                         const TelegraphColors& colors) {
    Begin(Raised(origin, 0.065f), LookRotation(LevelHeading(direction)), duration, colors);
    // The minimums keep a very thin or short line visible.
    Outer().GetTransform().SetLocalScale({std::max(width, 0.45f), 1.0f, std::max(length, 0.8f)});
    Draw();
}

void LineTelegraph::Draw() const {
    const Vec3 full = Outer().GetTransform().LocalScale();
    // Only the length grows; the width stays at 82% so that the border shows on both sides. A line
    // of length 6 is filled to 3.075 at half time.
    Inner().GetTransform().SetLocalScale({0.82f * full.x, 1.0f, Lerp(0.15f, full.z, Clock.Progress())});
    Paint({.CoreAlpha = 0.42f,
           .EdgeIntensity = 2.6f,
           .StartAlpha = 0.72f,
           .EndAlpha = 0.96f,
           .FillShade = {0.38f, 0.14f, 0.14f, 0.42f},
           .FillWhitening = 0.5f,
           .FillEdgeGain = 1.25f,
           .FillEndAlpha = 0.98f,
           .HasSecondary = false});
}

// Each cone builds its own fan, because Show reshapes it and a shared mesh would change other
// cones too.
ConeTelegraph::ConeTelegraph(SceneObject& parent, const TelegraphMaterials& materials)
    : ConeTelegraph(parent, BuildFan(), materials) {}

ConeTelegraph::ConeTelegraph(SceneObject& parent, ZarnVfxFactory::MeshPtr fan, const TelegraphMaterials& materials)
    : TelegraphShape(parent, "TelegraphCone", fan, materials), _fan(std::move(fan)) {
    const Number edge{Props::EdgeRadius, 2.0f * ConeUvRadius};
    SetNumbers(Outer(), {edge, {Props::RingRadius, 0.86f}, {Props::RingWidth, 0.055f}, {Props::RuneIntensity, 0.95f}});
    SetNumbers(Inner(), {edge, {Props::RingRadius, 0.84f}, {Props::RingWidth, 0.07f}, {Props::RuneIntensity, 0.2f}});
}

void ConeTelegraph::Show(Vec3 origin, Vec3 direction, float radius, float angleDegrees, float duration,
                         const TelegraphColors& colors) {
    Begin(Raised(origin, 0.065f), LookRotation(LevelHeading(direction)), duration, colors);
    // The upper limit leaves a gap of at least 20 degrees behind the cone.
    angleDegrees = Clamp(angleDegrees, 15.0f, 340.0f);
    // The views share this mesh, so one edit reshapes the ground, fill and outline together.
    _fan->Edit([angleDegrees](MeshData& fan) { SpreadFan(fan, angleDegrees); });
    for (MeshRenderer* view : {&Outer(), &Inner()}) {
        // Half the angle in radians: 90 degrees gives about 0.785. It is set before Draw, whose
        // Paint copies it to the outline.
        view->Properties().SetFloat(HalfAngle, Radians(angleDegrees / 2.0f));
    }
    radius = std::max(radius, 0.8f);
    // The rim lies one unit from the hub, so the scale is the radius itself.
    Outer().GetTransform().SetLocalScale({radius, 1.0f, radius});
    Draw();
}

void ConeTelegraph::Draw() const {
    // The radius is at least 0.8, so the fill always grows from 0.2. For a radius of 4 it is 2.1
    // at half time.
    const float size = Lerp(0.2f, Outer().GetTransform().LocalScale().x, Clock.Progress());
    Inner().GetTransform().SetLocalScale({size, 1.0f, size});
    Paint({.CoreAlpha = 0.44f,
           .EdgeIntensity = 2.8f,
           .StartAlpha = 0.76f,
           .EndAlpha = 0.98f,
           .FillShade = {0.30f, 0.12f, 0.14f, 0.36f},
           .FillWhitening = 0.48f,
           .FillEdgeGain = 1.25f,
           .FillEndAlpha = 0.98f});
}

} // namespace Tarnwick::VFX
