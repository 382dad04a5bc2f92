/*
 * Draws short-lived bolts between two points as a main line with a fork, and throws a flash and
 * sparks at the far end. Play rents an arc from the pool and gives it ends, seed and clock before
 * it is shaped and drawn; Step ages the arcs, reshapes each at most once and redraws the
 * survivors. Whether the constructor obtains the arc shader's material decides between two ways of
 * drawing, and each arc carries that choice as the presence or absence of its halo line.
 */
#include "vfx/combat/ChainArcs.h"

#include "core/ArtBible.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Material.h"
#include "vfx/combat/ChainArcShape.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ParticleLayers.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {
namespace {

using namespace Engine;
using Core::Skins::SkinVfxPalette;
namespace Props = ZarnShaderProps;

constexpr float ArcSeconds = 0.22f;
constexpr float ArcHeight = 0.85f;
constexpr float ForkWidthShare = 0.54f;
// Makes the fork run out before the bolt: 1.35 times the progress reaches 1 at progress 0.74,
// about 0.163 s into the 0.22 s life.
constexpr float ForkFadeRate = 1.35f;
// Added to an arc's seed for its second shape, so that shape is repeatable too. The unsigned sum
// may wrap around.
constexpr std::uint32_t RejagSeedStep = 104729;

LineRenderer& CreateLine(SceneObject& parent, std::string name, std::shared_ptr<const Material> material) {
    auto& line = parent.CreateChild(std::move(name)).AddComponent<LineRenderer>(std::move(material));
    // Only the profile along the line is fixed here; Stroke sets the overall width and the colours
    // on each draw.
    line.Style() = {.Width = {{0.0f, 0.3f}, {0.16f, 1.0f}, {0.55f, 0.88f}, {0.86f, 0.64f}, {1.0f, 0.24f}},
                    .CapVertices = 3,
                    .CornerVertices = 4};
    return line;
}

void Stroke(LineRenderer& line, float width, Color start, Color end) {
    line.Style().WidthMultiplier = width;
    line.Style().SetColors(start, end);
}

} // namespace

ChainArcs::ChainArcs(const VfxStage& stage, ParticleLayers& layers)
    : _stage(stage), _layers(layers), _material(ZarnVfxFactory::TryCreateZarnMaterial(
                                          stage.Assets, Props::MatCombatArcRibbon, Props::ShaderCombatArcRibbon)) {
    using namespace ZarnVfxFactory;
    const TexturePtr beam = LoadTextureOrFallback(stage.Assets, Props::TexChainArcRibbon, BuildBeamTexture);
    // Two plain materials stand in for the arc shader. A non-null _haloMaterial is what later
    // gives each arc a halo and so sends it to DrawWithHalo.
    if (!_material) {
        _material = CreateParticleMaterial(stage.Assets, beam, BlendMode::Additive, ZarnInk::Hdr(Colors::White, 1.65f),
                                           EffectQueue::ChainCores);
        _haloMaterial = CreateParticleMaterial(stage.Assets, beam, BlendMode::Alpha, {0.035f, 0.015f, 0.085f, 0.9f},
                                               EffectQueue::ChainHalos);
    } else {
        _material->SetName("Mat_CombatArcRibbon_Runtime");
        // A texture that the material already has is kept.
        if (!_material->GetTexture(Props::ArcTex)) {
            _material->SetTexture(Props::ArcTex, beam);
        }
    }
}

void ChainArcs::Play(Vec3 from, Vec3 to, Color color) {
    // A full pool drops the new bolt together with its flash and sparks, and lets the live ones
    // finish.
    if (_arcs.Count() >= Cap) {
        return;
    }
    // A reused arc comes back with its old values, so everything but the line pointers is set
    // again below. A Rejagged left true would rob the new bolt of its second shape.
    Arc& arc = _arcs.Rent([this] { return CreateArc(); });
    arc.Tint = color;
    arc.From = Raised(from, ArcHeight);
    arc.To = Raised(to, ArcHeight);
    // The serial is raised for each bolt, so repeated jumps between the same points get their own
    // seeds. The seed is taken from the points as given, the shape from the raised ones.
    arc.Seed = ChainArcShape::SeedOf(from, to, ++_serial);
    arc.Rejagged = false;
    arc.Clock = {ArcSeconds};
    arc.Shape(arc.Seed);
    Draw(arc);

    _layers.EmitFlash(arc.To, 0.72f, 0.075f, Lighten(HighlightOf(color), 0.32f));
    _layers.EmitSparks(arc.To, {.Count = 5,
                                .Tint = color,
                                .Speed = {4.5f, 9.5f},
                                .Direction = Normalize(to - from),
                                .Spread = 0.85f,
                                .SizeScale = 0.9f,
                                .Confetti = true});
}

void ChainArcs::Step(float dt) {
    // Expired arcs leave first, so none is reshaped or drawn past its end.
    _arcs.KeepIf([dt](Arc& arc) { return arc.Clock.Advance(dt); });
    for (Arc& arc : _arcs.Live()) {
        // The window runs from about 0.099 s to 0.187 s. A frame long enough to step over it
        // leaves the arc with its first shape.
        if (const float progress = arc.Clock.Progress(); !arc.Rejagged && progress >= 0.45f && progress < 0.85f) {
            arc.Shape(arc.Seed + RejagSeedStep);
            arc.Rejagged = true;
        }
        Draw(arc);
    }
}

void ChainArcs::Clear() {
    _arcs.Clear();
    // Counting afresh makes the same sequence of jumps give the same shapes after a clear.
    _serial = 0;
}

ChainArcs::Arc ChainArcs::CreateArc() const {
    LineRenderer& line = CreateLine(_stage.Root, "GloomChainArc", _material);
    // Fork and halo hang under the main line's object, which is why SetShown needs to switch only
    // that one.
    return {.Line = &line,
            .Fork = &CreateLine(line.Object(), "ArcFork", _material),
            .Halo = _haloMaterial ? &CreateLine(line.Object(), "InkHalo", _haloMaterial) : nullptr};
}

Color ChainArcs::HighlightOf(Color tint) const {
    return Lerp(tint, _stage.Theme.Pick(Core::ArtBible::DoomCyan, &SkinVfxPalette::DoomHighlight), 0.35f);
}

void ChainArcs::Draw(const Arc& arc) const {
    if (arc.Halo == nullptr) {
        DrawOnArcShader(arc);
    } else {
        DrawWithHalo(arc);
    }
}

void ChainArcs::DrawOnArcShader(const Arc& arc) const {
    const float burn = Square(arc.Clock.Progress());
    // The bolt thins slowly at first because burn is the square of progress: at half life burn is
    // 0.25 and the width 0.66, against 0.76 at the start and 0.36 at the end.
    const float width = 0.76f * Lerp(1.0f, 0.48f, burn);
    const Color highlight = HighlightOf(arc.Tint);
    Stroke(*arc.Line, width, highlight.WithAlpha(1.0f), arc.Tint.WithAlpha(1.0f));
    Stroke(*arc.Fork, ForkWidthShare * width, highlight.WithAlpha(1.0f), arc.Tint.WithAlpha(0.0f));

    PropertyBlock& block = arc.Line->Properties();
    // Drops the ink colour of an earlier skin, which the vanilla theme would not overwrite.
    block.Clear();
    block.SetColor(Props::BaseColor, arc.Tint);
    block.SetColor(Props::SecondaryColor, highlight);
    if (!_stage.Theme.IsVanilla) {
        block.SetColor(Props::InkColor, _stage.Theme.Palette.InkDark.WithAlpha(0.86f));
    }
    block.SetFloat(Props::Progress, burn);
    block.SetFloat(Props::Alpha, 1.0f);
    // The fork copies the whole block and then replaces its progress alone: at half life the bolt
    // has 0.25 and the fork 0.675.
    arc.Fork->Properties() = block;
    arc.Fork->Properties().SetFloat(Props::Progress, Clamp01(ForkFadeRate * arc.Clock.Progress()));
}

void ChainArcs::DrawWithHalo(const Arc& arc) const {
    const float burn = Square(arc.Clock.Progress());
    // Here the fading is done through vertex alpha and width instead of a shader property. At half
    // life alpha is 0.75 and the width 0.17.
    const float alpha = 1.0f - burn;
    const float width = Lerp(0.22f, 0.02f, burn);
    const float forkAlpha = Clamp01(1.0f - ForkFadeRate * arc.Clock.Progress());
    const Color highlight = HighlightOf(arc.Tint);
    const Color ink = _stage.Theme.Pick(ZarnInk::InkBlack, &SkinVfxPalette::InkDark);
    // The frame in which the bolt strikes is a shade paler than the rest of its life.
    const float paleness = arc.Clock.Age > 0.0f ? 0.38f : 0.42f;
    Stroke(*arc.Line, width, Lighten(highlight, paleness).WithAlpha(alpha), arc.Tint.WithAlpha(alpha));
    Stroke(*arc.Halo, 2.25f * width, ink.WithAlpha(0.88f * alpha), {0.09f, 0.03f, 0.18f, 0.7744f * alpha});
    Stroke(*arc.Fork, ForkWidthShare * width, highlight.WithAlpha(forkAlpha), arc.Tint.WithAlpha(0.0f));
}

void ChainArcs::Arc::SetShown(bool shown) const {
    Line->Object().SetActive(shown);
}

// From and To must be set before this call. The points stay as they are until the next one, since
// drawing changes only width, colours and properties.
void ChainArcs::Arc::Shape(std::uint32_t seed) const {
    const ChainArcShape shape = ChainArcShape::Between(From, To, seed);
    Line->Points().assign(shape.Main.begin(), shape.Main.end());
    Fork->Points().assign(shape.Fork.begin(), shape.Fork.end());
    if (Halo != nullptr) {
        // Copied after the main line has its new points, so that bolt and border keep the same
        // jags when the shape changes.
        Halo->Points() = Line->Points();
        for (Vec3& point : Halo->Points()) {
            point.y -= 0.015f;
        }
    }
}

} // namespace Tarnwick::VFX
