/*
 * Holds the parts of a run that the interface reads, with helpers that put them into a chosen
 * state. A test sets fields or calls the helpers, then asks Frame for a fresh view to hand to the
 * HUD. Nothing advances by itself: time passes only where a helper or the test calls Tick.
 */
#pragma once

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "core/rewards/InventoryManager.h"
#include "core/waves/WaveDirectorLogic.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Camera.h"
#include "support/TestRuntime.h"
#include "ui/hud/HudFrame.h"

#include <deque>

namespace Tarnwick::Testing {

/// The state of a run with nothing driving it, for the interface to show.
struct StagedRun {
    StagedRun() { Waves.StartRun(); }

    // Build a new frame after each change, because values such as the enemy count are taken at the
    // call. The frame points back to Map, so it must not outlive this object.
    UI::HudFrame Frame() const {
        return {.Logic = Logic,
                .Xp = Xp,
                .Inventory = Inventory,
                .Waves = Waves,
                .ActiveEnemies = static_cast<int>(Enemies.size()),
                .Boss = Boss,
                .InFountain = InFountain,
                .Enemies = Enemies,
                .Fog = Fog,
                .PlayerPosition = Position,
                .PlayerFacing = Facing,
                .Map = &Map,
                .Recall = Recall,
                .AugmentHandOpen = AugmentHandOpen};
    }

    Core::EnemySimAgent& AddEnemy(Vec2 position, Core::EnemyArchetypeId kind = Core::EnemyArchetypeId::MeleeMinion) {
        Core::EnemySimAgent& enemy = Agents.emplace_back();
        // The size already includes the new agent, so ids start at 1.
        enemy.Id = static_cast<int>(Agents.size());
        enemy.Alive = true;
        enemy.Def = Core::EnemyArchetypeDefinition::CreatePreset(kind);
        enemy.Position = position;
        // Def has to be filled in first, as the health comes from it.
        enemy.Hp = enemy.MaxHp = enemy.Def.BaseHp;
        Enemies.push_back(&enemy);
        return enemy;
    }

    /// A spiral around the champion, with every fifteenth an elite.
    void AddHorde(int count) {
        for (int index = 0; index < count; ++index) {
            const auto turn = static_cast<float>(index);
            // Turning 2.4 radians a step, close to the golden angle, keeps neighbours apart, and
            // the square root keeps the density even. The radius is 6 at index 0, 9 at index 4 and
            // about 17.5 at index 59. A horde of 60 has four elites, at 14, 29, 44 and 59.
            AddEnemy(Position + UnitFromRadians(2.4f * turn) * (6.0f + 1.5f * std::sqrt(turn))).Elite =
                index % 15 == 14 ? Core::EliteModifier::Hasted : Core::EliteModifier::None;
        }
    }

    void Give(std::string_view itemId) {
        const Core::ItemDefinition& item = *Core::ItemCatalog::GetById(itemId);
        // Hands over the item's current price just before buying it. The id must be in the
        // catalogue, as the lookup is dereferenced unchecked.
        Inventory.AddGold(Inventory.GetEffectiveCost(item));
        Inventory.TryBuy(item);
    }

    void ClearWave() {
        // Runs in steps of one second until the phase changes, and does nothing if no wave is
        // being fought.
        while (Waves.Phase() == Core::WavePhase::Fighting) {
            Waves.Tick(1.0f, 0, 1000, [](bool) {});
        }
    }

    /// Casts R and lets it land, which opens the dive.
    void OpenDive() {
        Logic.TryCastSpell(Core::SpellSlots::R, {0.0f, 5.0f});
        Logic.Tick(0.5f);
    }

    /// Looks down on the champion as the game's camera does.
    Engine::Camera& AddCamera(TestRuntime& game) const {
        auto& camera = game.Spawn<Engine::Camera>();
        camera.FieldOfView = 40.0f;
        // The camera sits 16 back and 24 up, and atan(24 / 16) is about 56 degrees, so this pitch
        // centres the champion. It does not follow later changes to Position.
        camera.GetTransform().SetPositionAndRotation(ToWorld(Position + Vec2(0.0f, -16.0f), 24.0f), Euler(56, 0, 0));
        return camera;
    }

    // Stats must stay ahead of Logic and Inventory, which are constructed from it.
    Core::ChampionStats Stats;
    Core::ZarnCombatLogic Logic{Stats};
    Core::ExperienceSystem Xp;
    Core::InventoryManager Inventory{Stats};
    Core::WaveDirectorLogic Waves;
    Core::ArenaMapData Map;
    // A deque keeps its elements in place when it grows at the end. Enemies and Boss hold plain
    // pointers into it, which a vector would break on reallocation.
    std::deque<Core::EnemySimAgent> Agents;
    std::vector<const Core::EnemySimAgent*> Enemies;
    const Core::EnemySimAgent* Boss = nullptr;
    const Core::QuarnFogOfWar* Fog = nullptr;
    bool InFountain = false;
    Vec2 Position{0.0f};
    Vec2 Facing{0.0f, 1.0f};
    std::optional<UI::RecallChannel> Recall;
    bool AugmentHandOpen = false;
};

} // namespace Tarnwick::Testing
