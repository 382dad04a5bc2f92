/*
 * Builds the gallery's stage, three point lights and a tiered pedestal with a turning seal, and
 * recolours it for the skin on show. The constructor creates the objects once and keeps references
 * to them. Dress then stores whether the skin is locked and applies the matching mood to lamps and
 * seal, and Tick turns the seal at that mood's speed. The tables above the class functions hold
 * the layout and both moods.
 */
#include "ui/gallery/GallerySet.h"

#include "core/ArtBible.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "ui/toolkit/UiTheme.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::UI {
namespace {

namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;

// All that differs between an owned and a locked skin, apart from the colours that come from its
// accents. LightLamps, PaintSeal and Tick each pick a mood from the locked flag, so a new value
// must be given in both.
struct Mood {
    float KeyIntensity;
    Color KeyTint;
    float RimIntensity;
    float FillIntensity;
    Color FillTint;
    float SealEdge;
    float SealRunes;
    float SealSwirl;
    float SealAlpha;
    float SealDegreesPerSecond;
};

constexpr Mood Owned{.KeyIntensity = 18.5f,
                     .KeyTint = {1.0f, 0.93f, 0.8f, 1.0f},
                     .RimIntensity = 14.5f,
                     .FillIntensity = 6.8f,
                     .FillTint = {0.75f, 0.68f, 0.92f, 1.0f},
                     .SealEdge = 2.4f,
                     .SealRunes = 1.35f,
                     .SealSwirl = 0.6f,
                     .SealAlpha = 0.78f,
                     .SealDegreesPerSecond = 14.0f};
constexpr Mood Locked{.KeyIntensity = 7.2f,
                      .KeyTint = {0.68f, 0.64f, 0.78f, 1.0f},
                      .RimIntensity = 8.5f,
                      .FillIntensity = 2.6f,
                      .FillTint = {0.4f, 0.36f, 0.55f, 1.0f},
                      .SealEdge = 1.15f,
                      .SealRunes = 0.65f,
                      .SealSwirl = 0.22f,
                      .SealAlpha = 0.36f,
                      .SealDegreesPerSecond = 6.0f};
// The rim light is drawn towards this for a locked skin, which mutes its accent without losing it.
constexpr Color LockedRimTint{0.45f, 0.36f, 0.58f, 1.0f};

// HalfThickness becomes the y scale while Diameter is used for x and z, which fits a cylinder two
// units tall and one unit wide.
struct Tier {
    const char* Name;
    float CenterHeight;
    float Diameter;
    float HalfThickness;
    bool IsBronze;
};

// Listed from the bottom up, with neighbours overlapping so that no gap shows. The lower tier
// reaches up to -0.14 + 0.07 = -0.07, and the bronze ring starts below that, at -0.055 - 0.025 =
// -0.08. The collar's top, at 0.002 + 0.008 = 0.01, is the highest point.
constexpr std::array PedestalTiers{
    Tier{"PedestalLowerTier", -0.14f, 2.45f, 0.07f, false},
    Tier{"PedestalBronzeRing", -0.055f, 2.14f, 0.025f, true},
    Tier{"PedestalTopDais", -0.025f, 1.96f, 0.028f, false},
    Tier{"PedestalInnerCollar", 0.002f, 1.66f, 0.008f, true},
};

struct Lamp {
    const char* Name;
    Vec3 Position;
    float Range;
    /// Until the first skin is dressed.
    Color Tint;
    // A starting value as well: the key lamp's 18.0 becomes 18.5 or 7.2 at the first Dress.
    float Intensity;
};

constexpr Lamp KeyLamp{"GalleryKeyLight", {-2.6f, 4.2f, -3.2f}, 14.0f, {1.0f, 0.93f, 0.8f, 1.0f}, 18.0f};
constexpr Lamp RimLamp{"GalleryRimLight", {2.8f, 2.7f, 2.5f}, 12.0f, Core::ArtBible::ShadowPurple, 14.0f};
constexpr Lamp FillLamp{"GalleryFillLight", {2.2f, 0.8f, -2.6f}, 11.0f, {0.72f, 0.66f, 0.9f, 1.0f}, 6.5f};

// The set holds on to the returned reference, so the child object has to outlive it.
Engine::Light& CreateLamp(Engine::SceneObject& root, const Lamp& spec) {
    auto& lamp = root.CreateChild(spec.Name).AddComponent<Engine::Light>(Engine::LightType::Point);
    lamp.GetTransform().SetLocalPosition(spec.Position);
    lamp.Range = spec.Range;
    lamp.Tint = spec.Tint;
    lamp.Intensity = spec.Intensity;
    lamp.Shadows = Engine::LightShadows::None;
    return lamp;
}

// Sets only the name and base colour. The caller adds what sets its stone apart, a rim for the
// obsidian and emission for the bronze.
Factory::MaterialPtr CreateStone(Engine::AssetStore& assets, std::string name, Color color) {
    Factory::MaterialPtr material =
        Factory::CreateMaterial(assets, {}, "Tarnwick/StylizedLit", Engine::EngineShaders::Lit);
    material->SetName(std::move(name));
    material->SetColor(Props::BaseColor, color);
    return material;
}

/// Returns its seal.
Engine::MeshRenderer& BuildPedestal(Engine::SceneObject& pedestal) {
    Engine::AssetStore& assets = pedestal.GetScene().GetContext().Assets;
    const auto obsidian = CreateStone(assets, "Mat_GalleryPedestalObsidian", {0.11f, 0.085f, 0.16f, 1.0f});
    obsidian->SetColor(Props::RimColor, {0.55f, 0.42f, 0.22f, 1.0f});
    obsidian->SetFloat(Engine::PropertyId("_RimStrength"), 0.22f);
    const auto bronze = CreateStone(assets, "Mat_GalleryPedestalBronze", {0.76f, 0.59f, 0.27f, 1.0f});
    bronze->SetColor(Props::EmissionColor, {0.24f, 0.17f, 0.06f, 1.0f});

    const auto cylinder = Engine::PrimitiveMesh(assets, Engine::Primitive::Cylinder);
    // The tiers share one mesh and two materials, so a change to either material shows on each
    // tier that uses it.
    for (const Tier& tier : PedestalTiers) {
        Factory::CreateMeshView(pedestal, tier.Name, cylinder, tier.IsBronze ? bronze : obsidian)
            .GetTransform()
            .SetLocalPose({0.0f, tier.CenterHeight, 0.0f}, NoRotation,
                          {tier.Diameter, tier.HalfThickness, tier.Diameter});
    }

    Engine::MeshRenderer& seal = Factory::CreateGroundQuad(
        pedestal, "PedestalArcaneSeal", Factory::CreateMaterial(assets, Props::MatVoid, Props::ShaderVoid));
    // Just above the collar's top at 0.01, since a seal at the same height or lower would be
    // hidden by it or flicker against it.
    seal.GetTransform().SetLocalPosition({0.0f, 0.015f, 0.0f});
    // The quad is flat in its own x and y, so its size goes there and z stays 1. At 1.92 it ends
    // just inside the top dais, which is 1.96 across.
    seal.GetTransform().SetLocalScale({1.92f, 1.92f, 1.0f});
    return seal;
}

} // namespace

// The lamps start with the values of their specs, while the seal's properties are first set by
// Dress.
GallerySet::GallerySet(Engine::SceneObject& root)
    : _key(CreateLamp(root, KeyLamp)), _rim(CreateLamp(root, RimLamp)), _fill(CreateLamp(root, FillLamp)),
      _seal(BuildPedestal(root.CreateChild("GildforgePedestal"))) {}

void GallerySet::Dress(const SkinAccents& accents, bool locked) {
    // Stored first because LightLamps and PaintSeal both read it to choose their mood.
    _locked = locked;
    LightLamps(accents);
    // A locked skin's seal is painted in bronze instead of its accents, which then show only in
    // the rim light.
    PaintSeal(locked ? SkinAccents{UiTheme::BronzeDark, UiTheme::BronzeMid} : accents);
}

void GallerySet::Tick(float dt) {
    // Wrapped so that the angle stays small and keeps its precision over a long visit. For an
    // owned skin at 355 degrees, half a second adds 7 and gives 2. Dress leaves the angle alone,
    // so the seal changes speed without a jump.
    _sealAngle = Repeat(_sealAngle + dt * (_locked ? Locked : Owned).SealDegreesPerSecond, 360.0f);
    // The whole rotation is replaced, so the 90 degrees that lay the quad flat must be given each
    // time.
    _seal.GetTransform().SetLocalRotation(Euler(90.0f, _sealAngle, 0.0f));
}

void GallerySet::LightLamps(const SkinAccents& accents) const {
    const Mood& mood = _locked ? Locked : Owned;
    _key.Intensity = mood.KeyIntensity;
    _key.Tint = mood.KeyTint;
    _rim.Intensity = mood.RimIntensity;
    // At 0.55 a locked skin's rim is a little nearer the muted tint than its own colour: a red of
    // 1.0 becomes 1.0 + (0.45 - 1.0) * 0.55, about 0.7. An owned skin keeps mostly its primary,
    // with 0.35 of the way to the secondary.
    _rim.Tint = _locked ? Lerp(accents.Primary, LockedRimTint, 0.55f) : Lerp(accents.Primary, accents.Secondary, 0.35f);
    _fill.Intensity = mood.FillIntensity;
    _fill.Tint = mood.FillTint;
}

void GallerySet::PaintSeal(const SkinAccents& accents) const {
    const Mood& mood = _locked ? Locked : Owned;
    Engine::PropertyBlock& seal = _seal.Properties();
    // The seal's material may have ended up with another shader, which cannot be relied on to know
    // the seal's properties. It then gets a plain tint with the mood's alpha, and the remaining
    // values are left out.
    if (!Factory::IsZarnShader(_seal.GetMaterial().get(), Props::ShaderVoid)) {
        seal.SetColor(Props::BaseColor, accents.Primary.WithAlpha(mood.SealAlpha));
        return;
    }
    seal.SetColor(Props::CoreColor, {0.04f, 0.02f, 0.08f, 0.55f});
    seal.SetColor(Props::EdgeColor, accents.Primary);
    seal.SetColor(Props::SecondaryColor, accents.Secondary);
    seal.SetFloat(Props::EdgeIntensity, mood.SealEdge);
    seal.SetFloat(Props::RuneIntensity, mood.SealRunes);
    seal.SetFloat(Props::SwirlSpeed, mood.SealSwirl);
    seal.SetFloat(Props::PullSpeed, 0.14f);
    seal.SetFloat(Props::Alpha, mood.SealAlpha);
}

} // namespace Tarnwick::UI
