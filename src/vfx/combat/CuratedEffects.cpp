/*
 * Plays pooled copies of particle templates, either as one-off effects or as ground zones that
 * fade in and out. Both ways in go through Start, which checks the budget, picks the template,
 * takes a spare copy or makes one, themes it and sets it going; the caller then sets the times at
 * which Step will stop and recycle it. Finished copies return to the shelf of their effect id,
 * where Rent looks first the next time.
 */
#include "vfx/combat/CuratedEffects.h"

#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <algorithm>

namespace Tarnwick::VFX {

using namespace Engine;
using Core::Skins::TemplateRef;

CuratedEffects::CuratedEffects(const VfxStage& stage) : _stage(stage) {
    _live.reserve(static_cast<std::size_t>(VfxBudget().CuratedCap()));
}

bool CuratedEffects::Play(CuratedVfxId id, Vec3 position, Quat rotation, float scale, float lifetime,
                          float minInterval) {
    const double now = _stage.Root.GetScene().GetContext().Time.Now();
    double& lastPlayed = ShelfOf(id).LastPlayed;
    // LastPlayed starts at minus infinity, so a first play passes whatever the interval.
    if (now - lastPlayed < minInterval) {
        return false;
    }
    Instance* instance = Start(id, position, rotation, std::max(scale, 0.1f));
    if (instance == nullptr) {
        return false;
    }
    // Recorded only after a successful start, so a refused effect does not use up the interval.
    lastPlayed = now;
    instance->RecycleAt = std::max(lifetime, 0.25f);
    return true;
}

bool CuratedEffects::PlayZone(CuratedVfxId id, Vec3 position, float scale, float duration) {
    Instance* zone = Start(id, Raised(position, 0.08f), NoRotation, std::max(scale, 0.15f));
    if (zone == nullptr) {
        return false;
    }
    // A duration of 2 s stops emission at 1.92 s and recycles at 2.45 s, which leaves 0.53 s for
    // the fade. The stop time has to be set before PaintZone, which reads it unchecked.
    zone->StopEmitAt = std::max(duration - 0.08f, 0.15f);
    zone->RecycleAt = duration + 0.45f;
    // Painted at age zero, the meshes begin at alpha 0 and do not flash at full strength before
    // the first Step.
    PaintZone(*zone);
    return true;
}

void CuratedEffects::Step(float dt) {
    for (Instance& instance : _live) {
        instance.Age += dt;
        if (instance.StopEmitAt) {
            PaintZone(instance);
            if (instance.Age >= *instance.StopEmitAt) {
                std::ranges::for_each(instance.Systems, &ParticleSystem::StopEmitting);
            }
        }
    }
    // Partitioning moves the instances about, so the order of _live means nothing and a pointer
    // from Start must not be kept across a Step.
    const auto spent =
        std::partition(_live.begin(), _live.end(), [](const Instance& live) { return live.Age < live.RecycleAt; });
    std::for_each(spent, _live.end(), [this](Instance& instance) { Recycle(instance); });
    _live.erase(spent, _live.end());
}

void CuratedEffects::Recolor() {
    // Spare copies are left alone, because Start applies the theme to each copy it takes.
    for (Instance& instance : _live) {
        instance.ColorCache.ApplyTheme(instance.Id, _stage.Theme);
        if (instance.StopEmitAt) {
            PaintZone(instance);
        }
    }
}

void CuratedEffects::Clear() {
    for (Instance& instance : _live) {
        // Recycle moves the instance out but leaves its empty slot in _live, so the loop is
        // undisturbed and the slots are dropped afterwards.
        Recycle(instance);
    }
    _live.clear();
    for (Shelf& shelf : _shelves) {
        // Lets every effect play at once after a clear, whatever its interval. Loaded templates
        // and spare copies are kept.
        shelf.LastPlayed = -Infinity;
    }
}

TemplateRef CuratedEffects::TemplateOf(CuratedVfxId id) {
    // The override is asked for on each start and not stored, so a change of skin takes effect
    // with the next play.
    if (TemplateRef replacement = _stage.Theme.TryResolvePrefabOverride(id)) {
        return replacement;
    }
    // An empty optional means not yet loaded, while a stored null means the load found nothing and
    // is not tried again.
    std::optional<TemplateRef>& stock = ShelfOf(id).StockTemplate;
    if (!stock) {
        stock = _stage.Assets.Load<Template>(TemplatePathOf(id));
    }
    return *stock;
}

// The pointer leads into _live and holds only until that vector next changes. RecycleAt may still
// be that of an earlier use, so the caller has to set it.
CuratedEffects::Instance* CuratedEffects::Start(CuratedVfxId id, Vec3 position, Quat rotation, float scale) {
    if (std::ssize(_live) >= _stage.Budget.CuratedCap()) {
        return nullptr;
    }
    TemplateRef source = TemplateOf(id);
    if (!source) {
        return nullptr;
    }
    Instance& instance = _live.emplace_back(Rent(id, std::move(source)));
    instance.Age = 0.0f;
    instance.StopEmitAt.reset();
    // Colours and placement are settled before the systems play, so the first particles already
    // have them.
    instance.ColorCache.ApplyTheme(id, _stage.Theme);
    instance.Root->GetTransform().SetPositionAndRotation(position, rotation);
    // The template's own scale is the base: a template scale of 2 played at 0.5 comes out at 1.
    instance.Root->GetTransform().SetLocalScale(instance.Source->Scale * scale);
    instance.Root->SetActive(true);
    std::ranges::for_each(instance.Systems, &ParticleSystem::Play);
    return &instance;
}

CuratedEffects::Instance CuratedEffects::Rent(CuratedVfxId id, TemplateRef source) {
    // Searches from the back and destroys each copy of another template on the way, until one
    // matches or the shelf is empty.
    for (std::vector<Instance>& spare = ShelfOf(id).Spare; !spare.empty();) {
        Instance instance = std::move(spare.back());
        spare.pop_back();
        if (instance.Source == source) {
            return instance;
        }
        // A copy of what another skin played in this effect's place.
        instance.Root->Destroy();
    }

    SceneObject& root = _stage.Root.GetScene().Instantiate(*source, &_stage.Root);
    root.SetName(std::string("Curated_").append(NameOf(id)));
    const std::vector<ParticleSystem*> systems = root.GetComponentsInChildren<ParticleSystem>();
    // The colour cache is built while the copy is fresh, since it takes the colours it finds as
    // the authored ones.
    return {.Id = id,
            .Root = &root,
            .Source = std::move(source),
            .Systems = systems,
            .Meshes = root.GetComponentsInChildren<MeshRenderer>(),
            .ColorCache = CuratedParticleColorCache(systems)};
}

void CuratedEffects::Recycle(Instance& instance) {
    std::ranges::for_each(instance.Systems, &ParticleSystem::StopAndClear);
    for (MeshRenderer* mesh : instance.Meshes) {
        mesh->Properties().Clear();
    }
    instance.Root->SetActive(false);
    // Comes last because the instance is moved from; the caller must then remove it from _live.
    ShelfOf(instance.Id).Spare.push_back(std::move(instance));
}

void CuratedEffects::PaintZone(const Instance& zone) const {
    namespace Props = ZarnShaderProps;
    const float fadeIn = Clamp01(zone.Age / 0.12f);
    // Stays at 1 until emission stops, then falls to 0 at RecycleAt. For the 2 s zone it is 0.5 at
    // age 2.185. The floor of 0.05 keeps the divisor above zero.
    const float fadeOut =
        1.0f - Clamp01((zone.Age - *zone.StopEmitAt) / std::max(zone.RecycleAt - *zone.StopEmitAt, 0.05f));
    const SkinVfxThemeSnapshot& theme = _stage.Theme;
    const bool isSkinned = !theme.IsVanilla && SkinVfxThemeRuntime::IsZarnCuratedEffect(zone.Id);

    for (MeshRenderer* mesh : zone.Meshes) {
        PropertyBlock& block = mesh->Properties();
        // Without this, skin colours would remain on the meshes after a return to the vanilla
        // theme.
        block.Clear();
        if (isSkinned && ZarnVfxFactory::IsZarnShader(mesh->GetMaterial().get(), Props::ShaderVoid)) {
            block.SetColor(Props::CoreColor, theme.Palette.InkCore.WithAlpha(0.92f));
            block.SetColor(Props::EdgeColor, theme.Palette.SpellEZoneColor);
            block.SetColor(Props::SecondaryColor, theme.Palette.SpellEEruptColor);
        }
        block.SetFloat(Props::Alpha, fadeIn * fadeOut);
    }
}

} // namespace Tarnwick::VFX
