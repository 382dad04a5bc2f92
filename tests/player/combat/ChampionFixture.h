/*
 * Puts a playable champion in a bare scene and records what it asks for, so that a test can press
 * inputs, run frames and read the outcome. Input goes in through `input`, the champion acts as
 * `Game` steps, and its callbacks fill `hits`, `shots` and `visuals`. Walls are added to `map`
 * after the champion exists.
 */
#pragma once

#include "core/RunTimeController.h"
#include "core/horde/EnemyIdSet.h"
#include "core/horde/PlayerHitEffect.h"
#include "core/world/ArenaMapData.h"
#include "engine/scene/Time.h"
#include "player/ChampionServicesFixture.h"
#include "player/combat/ZarnCombatController.h"
#include "player/input/PlayerInputRouter.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"

namespace Tarnwick::Player {

/// A champion without a model or a camera, at the origin of a flat field. It notes what the champion asks for.
class ChampionTest : public testing::Test, protected Testing::ChampionServicesFixture {
protected:
    ChampionTest() {
        champion.OnAreaHit = [this](const PlayerSpellHitArgs& hit) { hits.push_back(hit); };
        // Claims enemy 1 the first time a shot asks, so a shot that asks again with the same set
        // is not noted twice.
        champion.OnProjectileQuery = [this](const ProjectileShot& shot, Vec3, Core::EnemyIdSet& hitIds) {
            if (hitIds.Count() == 0) {
                shots.push_back(shot);
                hitIds.Add(1);
            }
        };
        champion.OnSpellVisual = [this](SpellVisual visual, Vec3, bool) { visuals.push_back(visual); };
    }

    static Core::ArenaMapData OpenField() {
        Core::ArenaMapData field{.HalfExtent = 40.0f, .NavGrid = Testing::OpenGrid(80)};
        // 80 cells across 80 metres: with the corner at -40, cell 40 begins at the origin.
        field.NavGrid.MinX = field.NavGrid.MinZ = -40.0f;
        return field;
    }

    static Engine::SceneObject& WithGroundMarks(Engine::SceneObject& object) {
        object.CreateChild("ContactShadowDisc");
        object.CreateChild("GroundIndicator");
        return object;
    }

    /// Across the whole field, from `x` eastwards.
    void BuildWall(int x, int thickness) {
        // Both corners belong to the wall: x = 2 with thickness 1 gives column 42 alone.
        Testing::BuildWall(map.NavGrid, {40 + x, 0}, {39 + x + thickness, 79});
        // Distances and normals derive from the cells and would still describe the open field
        // without this.
        map.NavGrid.ComputeDistanceFieldAndNormals();
    }

    Vec3 Position() const { return champion.GetTransform().Position(); }
    void Cast(int slot, Vec2 aim = {10.0f, 0.0f}) { input.TriggerTouchSpell(slot, aim); }
    void AttackEastOnce() {
        input.SetTouchBasicHeld(true, {1.0f, 0.0f});
        // Released before a frame has run, which the router still reports as one press.
        input.SetTouchBasicHeld(false, {1.0f, 0.0f});
        Game.RunFrames();
    }
    void DashEast() {
        // Sets the aim without a press; the frame lets the router take it up before the dash is
        // triggered.
        input.SetTouchBasicHeld(false, {1.0f, 0.0f});
        Game.RunFrames();
        input.TriggerTouchDash();
    }
    void Dive(Vec2 aim) {
        Cast(Core::SpellSlots::R, aim);
        // The second R press is the one that starts the dive, and the first cast needs this time
        // to get under way.
        Game.RunSeconds(0.3f);
        Cast(Core::SpellSlots::R, aim);
    }

    Testing::LogCapture missingArt;
    Core::ArenaMapData map = OpenField();
    Core::RunTimeController time{[this](float scale) { Game.GetTime().SetTimeScale(scale); }};
    // Has to follow `map` and `time`, because members are initialised in the order of their
    // declaration.
    ZarnCombatController& champion = WithGroundMarks(Game.GetScene().CreateObject("ZarnPlayer"))
                                         .AddComponent<ZarnCombatController>(Services, map, time, nullptr);
    Core::ZarnCombatLogic& logic = champion.Logic();
    PlayerInputRouter& input = champion.InputRouter();
    std::vector<PlayerSpellHitArgs> hits;
    std::vector<ProjectileShot> shots;
    std::vector<SpellVisual> visuals;
};

} // namespace Tarnwick::Player
