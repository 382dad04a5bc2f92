/*
 * Sets up a horde host with its services and records what it reports, for the horde tests to build
 * on. The host's callbacks append to three lists, which are never cleared here. Helpers spawn an
 * enemy, kill it through the ordinary damage call and look up its view.
 */
#pragma once

#include "core/RunTimeController.h"
#include "horde/HordeSimulationManager.h"
#include "support/TestRuntime.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/shading/QuarnToonInking.h"

#include <gmock/gmock.h>

namespace Tarnwick::Horde {

/// A horde host with the game's models on open ground, with the champion at the origin and no wave running.
struct HordeRig : testing::Test {
    struct Impact {
        Vec2 Position;
        float Radius;
    };

    Testing::TestRuntime Game{{.Assets = Testing::AssetSource::Game}};
    Core::ArenaMapData Map = OpenArena();
    Core::RunTimeController TimeController;
    VFX::GlbGeometricNormalBuilder Normals;
    VFX::QuarnToonInking Inking{Game.GetContext().Render, Normals};
    VFX::SkinVfxThemeRuntime Themes;
    Engine::Transform& Player = Game.GetScene().CreateObject("Player").GetTransform();
    HordeSimulationManager& Host =
        Game.Spawn<HordeSimulationManager>(HordeServices{Map, Player, TimeController, Inking, Themes});

    std::vector<Core::PlayerHitEffect> Hits;
    std::vector<Impact> Impacts;
    std::vector<Core::EnemyTelegraphRequest> Warnings;

    HordeRig() {
        Host.OnPlayerHitByEnemy = [this](const Core::PlayerHitEffect& hit) { Hits.push_back(hit); };
        Host.OnMortarOrSlamImpact = [this](Vec3 at, float radius, auto) { Impacts.push_back({ToGround(at), radius}); };
        Host.OnEnemyTelegraphShape = [this](const auto& warning, float) { Warnings.push_back(warning); };
    }
    // The host refers to the map, clock, inking and themes, which are destroyed before the runtime
    // because they are declared after it. Clearing the scene here removes the host while they
    // still exist.
    ~HordeRig() override { Game.GetScene().Clear(); }

    static Core::ArenaMapData OpenArena() {
        Core::ArenaMapData map;
        map.InitializeDefaultQuarnLayout();
        // Only the obstacles go; the rest of the default layout stays in use.
        map.Obstacles.clear();
        return map;
    }

    // The agent belongs to the simulation, and tests change its fields through this reference.
    Core::EnemySimAgent& Spawn(Core::EnemyArchetypeId kind, Vec2 position, Core::EliteModifier elite = {}) {
        const auto definition = Core::EnemyArchetypeDefinition::CreatePreset(kind);
        return *Host.Sim().GetEnemy(Host.Sim().SpawnEnemy(definition, position, {.Elite = elite}));
    }
    void Kill(int enemyId) { Host.Sim().DamageSingle(enemyId, {.Damage = 1e9f}); }
    // The agent must have a view at the time of the call.
    Engine::SceneObject& ViewOf(const Core::EnemySimAgent& agent) const {
        return Host.Views().Find(agent.Id)->Object();
    }
};

} // namespace Tarnwick::Horde
