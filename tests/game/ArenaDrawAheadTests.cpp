/*
 * Checks that the arena draws things ahead in its first frames, so that they need no upload later,
 * and that it leaves no trace of having done so. The first test plays the opening frames with and
 * without drawing and compares the two, taking the run without drawing as the measure of how the
 * arena should look. The second lets the opening frames pass, notes how many resources the
 * renderer holds, and then brings out projectiles, shards and champion states, which must not
 * raise that number.
 */
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "player/combat/ZarnCombatController.h"
#include "player/projectiles/ProjectilePool.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

// Counts the objects that are active together with all their ancestors. It does not go below an
// inactive object: a root with one active child and one inactive child, which itself has active
// children, counts 2.
int CountShown(std::span<Engine::SceneObject* const> objects) {
    int count = 0;
    for (const Engine::SceneObject* object : objects) {
        if (object->IsActive()) {
            count += 1 + CountShown(object->Children());
        }
    }
    return count;
}

/// What the arena has on show a few frames in, with or without drawing: the drawn one has had its frame that draws
/// ahead.
struct ArenaAfterItsFirstFrames {
    int ObjectsShown = 0;
    bool IsBossBarShown = false;
    bool IsBossBarUploaded = false;
    bool HasStage = false;
    int ChunksShown = 0;
    /// Scenery that is switched off and has still to be uploaded.
    int UnuploadedSceneryOff = 0;
    int SceneryOffForGood = 0;
    std::vector<std::string> Problems;
};

// Plays the arena for four frames and copies what is needed into plain values, because the game
// and its scene are gone once this returns.
ArenaAfterItsFirstFrames PlayFirstFrames(bool draws) {
    // Opened before the game, so that problems during loading are captured as well.
    const Testing::LogCapture log;
    Testing::TestGame game({.Assets = Testing::AssetSource::Game, .Draws = draws, .Size = {640, 360}});
    const VFX::QuarnChunkCuller& culler = game.LoadArena().Stage().Culler;
    game.RunFrames(4);
    int unuploadedOff = 0;
    game.GetScene()
        .Find("Environment_Quarn")
        ->ForEachComponentInChildren<Engine::MeshRenderer>([&](const Engine::MeshRenderer& renderer) {
            // A mesh stays readable until it is uploaded, so this counts renderers that are
            // switched off and whose mesh has not been uploaded. Renderers without a mesh are left
            // out.
            unuploadedOff += !renderer.IsEnabled() && renderer.GetMesh() && renderer.GetMesh()->IsReadable() ? 1 : 0;
        });
    // The cast to a reference throws if the element is of another type, so a changed layout fails
    // here and does not pass unnoticed.
    const auto& bar = dynamic_cast<const Engine::UiImage&>(*game.GetContext().Ui.Screen().Find("BossBar"));
    return {.ObjectsShown = CountShown(game.GetScene().Roots()),
            .IsBossBarShown = bar.IsActive(),
            .IsBossBarUploaded = bar.GetSprite() && !bar.GetSprite().Picture->IsReadable(),
            .HasStage = game.GetScene().Find("Drawn ahead", Engine::Search::IncludeInactive) != nullptr,
            .ChunksShown = culler.VisibleChunks(),
            .UnuploadedSceneryOff = unuploadedOff,
            .SceneryOffForGood = culler.PermanentlyCulledDistant(),
            .Problems = log.Problems()};
}

TEST(ArenaDrawAheadSlow, TheBossBarAndThePooledEffectsAreDrawnOnceAndLeaveNothingOnShow) {
    const ArenaAfterItsFirstFrames drawn = PlayFirstFrames(true);
    const ArenaAfterItsFirstFrames headless = PlayFirstFrames(false);

    EXPECT_TRUE(drawn.IsBossBarUploaded) << "the bar's picture was drawn, and so uploaded";
    EXPECT_FALSE(headless.IsBossBarUploaded) << "nothing is drawn without a renderer";
    EXPECT_FALSE(drawn.IsBossBarShown) << "with no boss about";
    EXPECT_FALSE(drawn.HasStage);
    // The run without drawing had nothing to put on show, so an equal count means that the drawn
    // one put everything back.
    EXPECT_EQ(drawn.ObjectsShown, headless.ObjectsShown)
        << "every view, bar and effect that was put on show for it is put away";
    EXPECT_EQ(drawn.ChunksShown, headless.ChunksShown) << "the scenery out of view is culled again";
    // Keeps the next check from being empty: without drawing ahead, more scenery is waiting for
    // its upload than the part switched off for good.
    EXPECT_GT(headless.UnuploadedSceneryOff, headless.SceneryOffForGood) << "much of the map is out of view";
    EXPECT_LE(drawn.UnuploadedSceneryOff, drawn.SceneryOffForGood)
        << "all of the map but what is switched off for good was drawn ahead, and so uploaded";
    EXPECT_THAT(drawn.Problems, testing::IsEmpty());
}

TEST(ArenaDrawAheadSlow, TheFirstProjectilesShardsAndChampionsStatesAddNothingToTheDevice) {
    Testing::TestGame game({.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {640, 360}});
    const ArenaStage& arena = game.LoadArena().Stage();
    game.RunFrames(8);
    // Read after eight frames, when drawing ahead is over, and kept as a number because the
    // statistic itself moves on.
    const int resident = game.GetContext().Render.Stats.ResidentResources;

    const Vec3 ahead = arena.Champion.GetTransform().Position() + Vec3{0.0f, 0.9f, 3.0f};
    // Slow and with two seconds to live, so the shots are still in flight during the two frames
    // drawn below.
    for (const Player::PlayerProjectileKind kind : Player::PlayerProjectileKinds) {
        arena.Champion.Projectiles().Launch({.Kind = kind, .Speed = 1.0f, .Lifetime = 2.0f}, ahead);
    }
    // The straight shots; a globule is lobbed.
    using enum Horde::EnemyProjectileKind;
    for (const Horde::EnemyProjectileKind kind : {EnergyOrb, PlasmaDart, SplittingFissionBolt, PiercingTornado}) {
        arena.Enemies.Projectiles().Flights().SpawnProjectile(ToGround(ahead), {1.0f, 0.0f},
                                                              {.Kind = kind, .Speed = 1.0f, .Radius = 0.3f},
                                                              Core::EnemyVfxTheme::VoidPurple, {});
    }
    arena.Enemies.DeathGhosts().Spawn(ahead, {1.0f, 0.0f}, 1.0f, Core::EnemyVfxTheme::EarthTempest);
    // The champion shielded, ready to doom and in overdrive.
    Core::ZarnCombatLogic& rules = arena.Champion.Logic();
    rules.TryCastSpell(1, {0.0f, 1.0f});
    rules.Doom().AddDoom(1.0f);
    // Five kills in a row, with no time passing between them, are enough to reach the overdrive
    // tier checked below.
    for (int kill = 0; kill < 5; ++kill) {
        rules.Massacre().RegisterKill(false, true);
    }
    // If one of these states were not reached, its visuals would not appear and the final
    // comparison would prove nothing.
    ASSERT_GT(rules.CurrentShield(), 1.0f);
    ASSERT_TRUE(rules.Doom().IsDoomReady());
    ASSERT_GE(rules.Massacre().CurrentTier(), Core::MassacreComboSystem::OverdriveTier);
    game.RunFrames(2);
    // Equal and not merely close: a single mesh, texture or shader first uploaded in these two
    // frames would raise the count.
    EXPECT_EQ(game.GetContext().Render.Stats.ResidentResources, resident)
        << "their meshes and shaders were drawn ahead";
}

} // namespace
} // namespace Tarnwick::Game
