/*
 * Hangs four translucent ribbons on the shadow's bones and colours them for the current skin and
 * state. One table drives it all: a slot's index also picks its renderer, both when mounting and
 * when painting. The mesh and material are shared, so whatever differs between veils goes into the
 * renderer's property block. A newly made veil has none of these values until Paint runs, so
 * painting has to follow mounting.
 */
#include "player/shadow/ShadowVeils.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "player/animation/LookProps.h"
#include "player/shadow/ShadowDress.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

namespace Props = VFX::ZarnShaderProps;

constexpr Engine::PropertyId PhaseOffset{"_PhaseOffset"};

// The offset, angles and scale are relative to the bone that is found, be it the anchor or the
// fallback.
struct VeilSlot {
    std::string_view ChildName;
    std::string_view AnchorBoneName;
    std::string_view FallbackBoneName;
    Vec3 LocalOffset;
    Vec3 LocalEuler;
    Vec3 LocalScale;
    float PhaseOffset;
    float BaseAlpha;
};

// The phases differ so that the veils do not share one value in the shader, and the two shoulders
// mirror one another in their sideways offset.
constexpr std::array<VeilSlot, ShadowVeils::Count> Slots{{
    {.ChildName = "ZarnShadowVeil_Crown",
     .AnchorBoneName = "Shadow_Body4_SKN",
     .FallbackBoneName = "Shadow_Body3_SKN",
     .LocalOffset = {0.08f, 0.015f, 0.0f},
     .LocalEuler = {4.0f, 90.0f, 0.0f},
     .LocalScale = {0.42f, 0.56f, 0.62f},
     .PhaseOffset = 0.0f,
     .BaseAlpha = 0.4f},
    {.ChildName = "ZarnShadowVeil_ShoulderL",
     .AnchorBoneName = "Shadow_Body3_SKN",
     .FallbackBoneName = "Shadow_Body2_SKN",
     .LocalOffset = {0.04f, 0.018f, 0.14f},
     .LocalEuler = {5.0f, 84.0f, -4.0f},
     .LocalScale = {0.36f, 0.52f, 0.58f},
     .PhaseOffset = 1.7f,
     .BaseAlpha = 0.36f},
    {.ChildName = "ZarnShadowVeil_ShoulderR",
     .AnchorBoneName = "Shadow_Body3_SKN",
     .FallbackBoneName = "Shadow_Body2_SKN",
     .LocalOffset = {0.04f, 0.018f, -0.14f},
     .LocalEuler = {-5.0f, 96.0f, -4.0f},
     .LocalScale = {0.36f, 0.52f, 0.58f},
     .PhaseOffset = 3.4f,
     .BaseAlpha = 0.36f},
    {.ChildName = "ZarnShadowVeil_SpineTail",
     .AnchorBoneName = "Shadow_Body2_SKN",
     .FallbackBoneName = "Shadow_Body1_SKN",
     .LocalOffset = {0.06f, 0.015f, 0.0f},
     .LocalEuler = {3.0f, 90.0f, 0.0f},
     .LocalScale = {0.46f, 0.5f, 0.58f},
     .PhaseOffset = 2.5f,
     .BaseAlpha = 0.38f},
}};

/// A ribbon along +z that swells and then narrows, with a raised ridge down its middle.
std::shared_ptr<const Engine::Mesh> BuildCurvedVeilMesh() {
    constexpr std::uint32_t Rows = 7;
    constexpr std::uint32_t Columns = 3;
    constexpr float VeilLength = 0.72f;

    Engine::MeshData data;
    for (std::uint32_t row = 0; row < Rows; ++row) {
        const float t = static_cast<float>(row) / (Rows - 1);
        // The sine swells the ribbon and the square term narrows it: the width is 0.48 at the
        // start, about 0.84 halfway and about 0.53 at the end.
        const float width = (1.0f - 0.42f * t * t) * (0.48f + 0.52f * Clamp01(std::sin(0.68f * Pi * t)));
        for (std::uint32_t column = 0; column < Columns; ++column) {
            const float u = static_cast<float>(column) / (Columns - 1);
            const float side = 2.0f * u - 1.0f;
            // Side is −1, 0 and 1 across the columns, so the ridge lifts the middle vertex and
            // leaves the edges alone. It sinks from 0.036 at the start to about 0.02 at the end.
            const float ridge = 0.036f * (1.0f - 0.45f * t) * (1.0f - side * side);
            data.Positions.emplace_back(0.5f * width * side, 0.015f + 0.085f * std::pow(t, 1.35f) + ridge,
                                        VeilLength * t);
            data.Uvs.emplace_back(u, t);
            // A vertex in the last row or column starts no quad, as it has no neighbour beyond it.
            // The first quad joins vertices 0, 3, 1 and 1, 3, 4.
            if (row + 1 < Rows && column + 1 < Columns) {
                const std::uint32_t near = row * Columns + column;
                const std::uint32_t far = near + Columns;
                data.Indices.insert(data.Indices.end(), {near, far, near + 1, near + 1, far, far + 1});
            }
        }
    }
    // Needs the finished positions and indices, so it comes after the loops.
    Engine::RecalculateNormals(data);
    return std::make_shared<Engine::Mesh>(std::move(data), "ProcZarnShadowVeil");
}

// Tries the slot's own bone, then the fallback, and ends at the model root, so a veil has a parent
// on any model.
Engine::SceneObject& FindAnchor(Engine::SceneObject& modelRoot, const VeilSlot& slot) {
    for (const std::string_view name : {slot.AnchorBoneName, slot.FallbackBoneName}) {
        if (Engine::SceneObject* bone = modelRoot.FindDescendant(name)) {
            return *bone;
        }
    }
    return modelRoot;
}

} // namespace

// The mesh is built once here and reused on every later mount.
ShadowVeils::ShadowVeils(std::shared_ptr<const Engine::Material> material)
    : _material(std::move(material)), _mesh(BuildCurvedVeilMesh()) {}

void ShadowVeils::MountOn(Engine::SceneObject& modelRoot) {
    for (std::size_t index = 0; index < Count; ++index) {
        const VeilSlot& slot = Slots[index];
        Engine::SceneObject& anchor = FindAnchor(modelRoot, slot);
        Engine::Handle<Engine::Renderer>& veil = _renderers[index];
        // A veil is kept if it hangs on the very object that would be chosen now. On a new model
        // the anchor is another object, so the veil is replaced.
        if (veil && veil->Object().Parent() == &anchor) {
            continue;
        }
        if (veil) {
            // Without a model they hang on the champion itself, where they would otherwise stay for good.
            veil->Object().Destroy();
        }
        veil = &VFX::ZarnVfxFactory::CreateMeshView(anchor, std::string(slot.ChildName), _mesh, _material);
        veil->GetTransform().SetLocalPose(slot.LocalOffset, Euler(slot.LocalEuler), slot.LocalScale);
    }
}

void ShadowVeils::Paint(const ShadowDress& dress) {
    const Core::Skins::SkinVfxPalette& palette = dress.Theme.Palette;
    for (std::size_t index = 0; index < Count; ++index) {
        // The handle is empty before the first mount, and once a veil has gone with its model.
        if (!_renderers[index]) {
            continue;
        }
        Engine::PropertyBlock& block = _renderers[index]->Properties();
        // Drops the colours of the previous skin. The vanilla theme sets none of its own, so
        // without this it would keep them; the floats below have to be set again for the same
        // reason.
        block.Clear();
        if (!dress.Theme.IsVanilla) {
            // The ink is darkened to 65 percent and kept opaque here, since the veil's
            // transparency is set through its own property below.
            block.SetColor(Props::BaseColor, palette.InkDark.ScaledRgb(0.65f).WithAlpha(1.0f));
            block.SetColor(Props::EdgeColor, palette.ShadowWispEdge);
            block.SetColor(Props::RimColor, palette.ShadowWispEdge);
            block.SetColor(LookProps::DoomColor, palette.ShadowWispDoom);
            block.SetColor(Props::EmissionColor, palette.ShadowWispDoom);
            block.SetColor(LookProps::StealthColor, palette.GroundRingStealth);
        }
        block.SetFloat(LookProps::DoomFactor, LookProps::Factor(dress.DoomReady));
        block.SetFloat(LookProps::StealthFactor, LookProps::Factor(dress.InBrush));
        block.SetFloat(PhaseOffset, Slots[index].PhaseOffset);
        block.SetFloat(Props::Alpha, Slots[index].BaseAlpha);
    }
}

} // namespace Tarnwick::Player
