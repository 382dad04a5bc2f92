/*
 * Pairs enemies with reusable views and moves each view between an idle stack for its kind, a
 * bound list sorted by enemy id, and a list of dying ones. Show rents and binds a view, Hide
 * returns it at once, and PlayDeathOf lets it linger first. Sync counts down the dying views and
 * passes agents on to the bound ones. The lists hold plain pointers, and a view must be in just
 * one of them at a time, or two enemies would drive it.
 */
#include "horde/views/EnemyViewRegistry.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "horde/views/EnemyAnimationDriver.h"

#include <fmt/core.h>

namespace Tarnwick::Horde {
namespace {

// The time a dying view is kept before it returns to the idle stack; a death clip that runs longer
// is cut off.
constexpr float BossDeathSeconds = 1.25f;

std::string ViewName(Core::EnemyArchetypeId archetype) {
    return fmt::format("Enemy_{}", ToString(archetype));
}

/// The looks that take other shaders or passes: a pair of plain ones, since a batch may take another variant than a
/// lone body, one hit and marked by Gloom, and a shielded elite with its aura and dome.
std::array<Core::EnemySimAgent, 3> RehearsalAgents(Core::EnemyArchetypeId archetype, Vec2 where) {
    Core::EnemySimAgent plain{.Alive = true, .Def = Core::EnemyArchetypeDefinition::CreatePreset(archetype)};
    plain.Position = where;
    plain.Hp = plain.MaxHp = plain.Def.BaseHp;
    plain.RevealRemaining = 1.0f;
    Core::EnemySimAgent marked = plain;
    marked.HitFlashRemaining = 1.0f;
    marked.GloomRemaining = Core::EnemySimAgent::GloomDuration;
    // Copied from the plain agent and not from the marked one, so that the flash and the Gloom
    // don't carry over.
    Core::EnemySimAgent elite = plain;
    elite.Elite = Core::EliteModifier::Shielded;
    elite.Shield = elite.MaxHp;
    return {plain, marked, elite};
}

} // namespace

// The services are built from _assets, so that member has to stay declared before _services.
EnemyViewRegistry::EnemyViewRegistry(Engine::SceneObject& parent, const Battlefield& field,
                                     VFX::QuarnToonInking& inking, const VFX::SkinVfxThemeRuntime& skinThemes)
    : _parent(parent), _assets(parent.GetScene().GetContext().Assets), _services{field, _assets, inking, skinThemes} {
    const Engine::Context& context = parent.GetScene().GetContext();
    // Nothing here adds the driver to an object; views look it up on what the template made. Its
    // type is therefore registered before the templates load.
    EnemyAnimationDriver::Register(context.Components);
    for (int index = 0; index < Core::EnemyArchetypeCount; ++index) {
        const auto archetype = static_cast<Core::EnemyArchetypeId>(index);
        KindOf(archetype).Plan = context.Assets.Load<Engine::Template>("Enemies/" + ViewName(archetype));
        KindOf(archetype).Idle.reserve(32);
    }
    _bound.reserve(256);
}

// The id must not be bound already: Release erases each entry with that id but hands back a single
// view.
void EnemyViewRegistry::Show(const Core::EnemySimAgent& agent) {
    EnemyVisualView& view = RentView(agent.Def.Id);
    view.Bind(agent);
    // Inserting at the lower bound keeps the list sorted, as Find needs: with 3 and 7 bound, 5
    // goes between them.
    _bound.insert(std::ranges::lower_bound(_bound, agent.Id, {}, &BoundView::EnemyId), {agent.Id, &view});
}

void EnemyViewRegistry::Hide(int enemyId) {
    if (EnemyVisualView* view = Release(enemyId)) {
        PutAway(*view);
    }
}

// The id is released at once, so Find returns null during the death clip and Sync no longer poses
// the view over it. An id without a view is ignored.
void EnemyViewRegistry::PlayDeathOf(int enemyId) {
    if (EnemyVisualView* view = Release(enemyId)) {
        view->BeginBossDeathPlayback();
        _dying.push_back({view, BossDeathSeconds});
    }
}

// Dying views go back too, without waiting for their clips to end.
void EnemyViewRegistry::Clear() {
    for (const BoundView& bound : _bound) {
        PutAway(*bound.View);
    }
    for (const DyingBossView& dying : _dying) {
        PutAway(*dying.View);
    }
    _bound.clear();
    _dying.clear();
}

void EnemyViewRegistry::Sync(Core::EnemyList agents, Vec2 playerPos, float dt) {
    for (DyingBossView& dying : _dying) {
        dying.Remaining -= dt;
        if (dying.Remaining <= 0.0f) {
            PutAway(*dying.View);
        }
    }
    // The same test as in the loop above, so exactly the views just put away leave the list.
    // Erasing inside that loop would upset its iteration.
    std::erase_if(_dying, [](const DyingBossView& dying) { return dying.Remaining <= 0.0f; });

    for (const Core::EnemySimAgent* agent : agents) {
        // Agents without a view are passed over. A bound view whose agent isn't in the list keeps
        // its last pose until it is hidden.
        if (EnemyVisualView* view = Find(agent->Id)) {
            view->Sync(*agent, DistanceSquared(agent->Position, playerPos));
        }
    }
}

void EnemyViewRegistry::BuildEveryKind(Engine::SceneObject& stage) const {
    const Vec2 where = ToGround(stage.GetTransform().Position());
    for (int index = 0; index < Core::EnemyArchetypeCount; ++index) {
        const auto archetype = static_cast<Core::EnemyArchetypeId>(index);
        const std::shared_ptr<const Engine::Template>& plan = _kinds[static_cast<std::size_t>(archetype)].Plan;
        for (const Core::EnemySimAgent& agent : RehearsalAgents(archetype, where)) {
            Engine::SceneObject& object =
                plan ? stage.GetScene().Instantiate(*plan, &stage) : CreateCapsule(archetype, stage);
            // These views enter neither the bound list nor an idle stack, which would otherwise
            // keep pointers to objects that go with the stage.
            object.AddComponent<EnemyVisualView>(_services).Bind(agent);
        }
    }
}

EnemyVisualView* EnemyViewRegistry::Find(int enemyId) const {
    const auto found = std::ranges::lower_bound(_bound, enemyId, {}, &BoundView::EnemyId);
    // The search stops at the first id that isn't smaller, so a lookup of 4 among 3 and 7 lands on
    // 7 and has to be rejected here.
    return found != _bound.end() && found->EnemyId == enemyId ? found->View : nullptr;
}

// The view comes back unbound, still in the state of its last use, so the caller must bind it
// before it is shown. The stack has no upper limit and grows to the largest number needed at once.
EnemyVisualView& EnemyViewRegistry::RentView(Core::EnemyArchetypeId archetype) {
    Kind& kind = KindOf(archetype);
    if (!kind.Idle.empty()) {
        EnemyVisualView& view = *kind.Idle.back();
        kind.Idle.pop_back();
        return view;
    }
    Engine::SceneObject& object =
        kind.Plan ? _parent.GetScene().Instantiate(*kind.Plan, &_parent) : CreateCapsule(archetype, _parent);
    return object.AddComponent<EnemyVisualView>(_services);
}

Engine::SceneObject& EnemyViewRegistry::CreateCapsule(Core::EnemyArchetypeId archetype,
                                                      Engine::SceneObject& parent) const {
    Engine::AssetStore& assets = parent.GetScene().GetContext().Assets;
    Engine::SceneObject& capsule = parent.CreateChild(ViewName(archetype));
    capsule.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveMesh(assets, Engine::Primitive::Capsule),
                                               Engine::Material::Create(assets, Engine::EngineShaders::Lit));
    return capsule;
}

// The view is looked up before its entry is erased. It isn't put away here, so the caller decides
// whether it goes idle or plays its death.
EnemyVisualView* EnemyViewRegistry::Release(int enemyId) {
    EnemyVisualView* view = Find(enemyId);
    std::erase_if(_bound, [enemyId](const BoundView& bound) { return bound.EnemyId == enemyId; });
    return view;
}

void EnemyViewRegistry::PutAway(EnemyVisualView& view) {
    view.Unbind();
    // The kind is the one last bound, which matches the view's model because RentView takes views
    // from the stack of the kind asked for.
    KindOf(view.Archetype()).Idle.push_back(&view);
}

} // namespace Tarnwick::Horde
