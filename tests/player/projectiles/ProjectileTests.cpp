/*
 * Launches shots from a pool and follows them through the callbacks, from the muzzle to an impact
 * or to old age. A shot moves each frame, is stopped by a wall or asks for victims at its new
 * position, and its object later serves another launch. Some tests therefore launch again to see
 * that nothing of an earlier flight remains. Handlers may call the pool in the middle of a step,
 * so launching and despawning have to work there too.
 */
#include "core/ArtBible.h"
#include "core/horde/EnemyIdSet.h"
#include "core/world/ArenaMapData.h"
#include "engine/assets/Template.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "player/combat/ChampionCallbacks.h"
#include "player/projectiles/ProjectilePool.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {
namespace {

using Event = ProjectileFxEvent;
using Kind = PlayerProjectileKind;
using testing::ElementsAre;
using Testing::Near;

// Covers 0.5 metres a frame. Its 0.49 seconds run out in the 30th step, at 15 metres, and stay
// clear of a frame boundary, where rounding could decide the count.
constexpr ProjectileShot Bolt{.Direction = Axis::Right, .Speed = 30.0f, .Radius = 1.0f, .Lifetime = 0.49f};

class Projectiles : public testing::Test {
protected:
    Projectiles() {
        callbacks.OnProjectileFx = [this](Event event, Kind, Vec3 position, Vec3 direction, Color) {
            events.push_back(event);
            lastPosition = position;
            lastDirection = direction;
        };
    }

    ProjectilePool& SpawnPool() {
        // Written before the pool exists, so the aura is there whenever the pool loads it.
        game.WriteAsset("VFX/Curated/SpellQ_ProjTrail.json", R"({"Name": "Aura", "Scale": [2, 2, 2]})");
        return game.Spawn<ProjectilePool>(ShadowInkMaterials(game.GetAssets()), map, callbacks, themes);
    }

    // Picks the first active child. A shot must be in the air, or there is no child to return.
    Engine::SceneObject& Flying() {
        return **std::ranges::find_if(pool.Object().Children(), &Engine::SceneObject::IsActive);
    }

    Testing::LogCapture missingArt;
    // `map`, `callbacks` and `themes` come before `game`, which owns the pool, so they are still
    // there when the pool is destroyed.
    Core::ArenaMapData map;
    ChampionCallbacks callbacks;
    VFX::SkinVfxThemeRuntime themes;
    Testing::TestRuntime game;
    // Tests exchange handlers in `callbacks` and add obstacles to `map` after this point, and the
    // pool goes by the new ones.
    ProjectilePool& pool = SpawnPool();
    std::vector<Event> events;
    Vec3 lastPosition{};
    Vec3 lastDirection{};
};

TEST_F(Projectiles, FlyLevelAndNorthWhenTheyHaveNoLevelDirection) {
    // Height is dropped before the length is made 1: (3, 9, 4) becomes (3, 0, 4) and then (0.6, 0,
    // 0.8). Straight up or down leaves nothing, and north stands in.
    for (const auto& [given, flown] : {std::pair{Vec3{3.0f, 9.0f, 4.0f}, Vec3{0.6f, 0.0f, 0.8f}},
                                       {Vec3{}, Axis::Forward},
                                       {Axis::Up, Axis::Forward},
                                       {Axis::Up * -5.0f, Axis::Forward}}) {
        pool.Launch({.Direction = given}, {});
        EXPECT_THAT(lastDirection, Near(flown));
    }
}

TEST_F(Projectiles, ABoltEndsOnItsFirstVictimsAndAPiercingOneOfOldAge) {
    callbacks.OnProjectileQuery = [](const ProjectileShot&, Vec3 position, Core::EnemyIdSet& hitIds) {
        // First true in the tenth step, at x = 5. Two victims found in one query must still make a
        // single impact.
        if (position.x > 4.9f) {
            hitIds.Add(1);
            hitIds.Add(2);
        }
    };
    ProjectileShot shot = Bolt;
    // The plain bolt flies a second time after the piercing one, so that piercing left over from a
    // used object would show.
    for (const auto& [piercing, end, x] :
         {std::tuple{false, Event::Impact, 5.0f}, {true, Event::Expire, 15.0f}, {false, Event::Impact, 5.0f}}) {
        events.clear();
        shot.Piercing = piercing;
        pool.Launch(shot, {});
        game.RunSeconds(1.0f);
        EXPECT_THAT(events, ElementsAre(Event::Muzzle, end));
        EXPECT_THAT(lastPosition, Near(Vec3{x, 0.9f, 0.0f}, 0.001f));
        EXPECT_EQ(pool.LiveCount(), 0);
    }
}

TEST_F(Projectiles, AWallStopsAShotBeforeItCanHitWhatIsBehind) {
    // The rock's near side is at 3.2 - 2 = 1.2. Steps end at 0.5, 1.0 and 1.5, so the third meets
    // the wall and must not ask for victims. The bolt's own radius of 1 does not count here, or it
    // would stop at 0.2.
    map.Obstacles.push_back({.Label = "Rock", .Center = {3.2f, 0.0f}, .Radius = 2.0f});
    float farthestQuery = 0.0f;
    Vec3 spark{};
    callbacks.OnProjectileQuery = [&](const ProjectileShot&, Vec3 position, auto&) { farthestQuery = position.x; };
    callbacks.OnProjectileWallHit = [&](Vec3 point) { spark = point; };
    pool.Launch(Bolt, {});
    game.RunSeconds(0.5f);
    EXPECT_THAT(events, ElementsAre(Event::Muzzle, Event::Impact));
    EXPECT_THAT(spark, Near(Vec3{1.2f, 0.9f, 0.0f}, 0.1f));
    EXPECT_NEAR(farthestQuery, 1.0f, 0.001f);
}

TEST_F(Projectiles, AWaveIgnitesOnceAndBecomesAFastStreak) {
    int ignitions = 0;
    float speed = 0.0f;
    callbacks.OnProjectileIgniteAudio = [&](Kind, bool, Vec3) { ++ignitions; };
    callbacks.OnProjectileQuery = [&](const ProjectileShot& shot, Vec3, auto&) { speed = shot.Speed; };
    pool.Launch({.Kind = Kind::SorrowindWaveQ, .Speed = 15.0f, .MaxSpeed = 40.0f, .Radius = 2.0f, .Lifetime = 0.85f},
                {});
    EXPECT_THAT(Flying().FindChild("SpellProjAura")->GetTransform().WorldScale(), Near(Vec3(1.6f)));

    // After 8 frames, or 0.13 seconds, the wave still has its launch speed; by frame 26 it has
    // ignited and reached MaxSpeed.
    game.RunFrames(8);
    EXPECT_EQ(speed, 15.0f);
    game.RunFrames(18);
    EXPECT_EQ(speed, 40.0f);
    EXPECT_EQ(ignitions, 1);
    EXPECT_THAT(Flying().GetTransform().LocalScale(), Near(Vec3{1.05f, 1.265f, 2.875f}));

    // The same projectile is next in line, and must keep nothing of its last flight.
    game.RunSeconds(1.0f);
    pool.Launch(Bolt, {});
    EXPECT_FALSE(Flying().FindChild("SpellProjAura")->IsActive());
    EXPECT_THAT(Flying().GetTransform().LocalScale(), Near(Vec3{0.48f, 0.48f, 0.74f}));
    EXPECT_EQ(Flying().GetComponent<Engine::MeshRenderer>()->Properties().GetFloat(VFX::ZarnShaderProps::Dissolve),
              0.0f);
}

TEST_F(Projectiles, VeinsContrastWithTheShotAndAPlainTrailCarriesItsColour) {
    using namespace Core::ArtBible;
    for (const auto& [tint, veins] : {std::pair{ShadowPurple, DoomCyan}, {DoomCyan, GloomMagenta}}) {
        // Flying() returns the first active shot, so the one from the round before has to go.
        pool.DespawnAll();
        pool.Launch({.Tint = tint}, {});
        const auto& body = Flying().GetComponent<Engine::MeshRenderer>()->Properties();
        EXPECT_EQ(body.GetColor(VFX::ZarnShaderProps::SecondaryColor), veins);
        // The trail's far end keeps the tint and loses only its alpha.
        EXPECT_THAT(Flying().GetComponent<Engine::TrailRenderer>()->Style().Tint.At(1.0f), Near(tint.WithAlpha(0.0f)));
    }
}

TEST_F(Projectiles, StandStillWithTime) {
    // A lifetime of zero is over as soon as time passes, so a missing Expire shows that stopped
    // time ends no shot.
    pool.Launch({.Speed = 30.0f, .Lifetime = 0.0f}, {});
    game.GetTime().SetTimeScale(0.0f);
    game.RunSeconds(1.0f);
    EXPECT_THAT(events, ElementsAre(Event::Muzzle));
}

TEST_F(Projectiles, HitsMayLaunchEchoesUntilThePoolGrows) {
    callbacks.OnProjectileQuery = [this](const ProjectileShot& shot, Vec3 position, Core::EnemyIdSet& hitIds) {
        // Only bolts launch echoes; echoes that launched more would never come to an end.
        if (shot.Kind == Kind::BasicBolt) {
            pool.Launch({.Kind = Kind::QuorvelEcho, .Lifetime = 0.1f}, position);
            hitIds.Add(1);
        }
    };
    for (int count = 0; count < 48; ++count) {
        pool.Launch(Bolt, {});
    }
    game.RunFrames();
    // 48 bolts and one echo each. A bolt that has just hit still holds its object in this frame,
    // so the echoes need others and the names run up to 95.
    EXPECT_EQ(pool.LiveCount(), 96);
    EXPECT_NE(pool.Object().FindChild("ZarnProj_95"), nullptr);

    game.RunSeconds(0.5f);
    pool.Launch(Bolt, {});
    EXPECT_EQ(pool.LiveCount(), 1);
    // Objects gained by growing are kept, and one more launch takes a spare instead of adding a
    // 97th.
    EXPECT_EQ(pool.Object().Children().size(), 96U);
}

TEST_F(Projectiles, AHitMayDespawnThemAll) {
    callbacks.OnProjectileQuery = [this](const ProjectileShot&, Vec3, Core::EnemyIdSet& hitIds) {
        hitIds.Add(1);
        // Called from inside the step that is moving these shots; the second call must find
        // nothing left to give back.
        pool.DespawnAll();
        pool.DespawnAll();
    };
    pool.Launch(Bolt, {});
    pool.Launch(Bolt, {});
    game.RunFrames();
    // Despawned shots vanish without an Impact or Expire, including the one whose hit caused it.
    EXPECT_THAT(events, ElementsAre(Event::Muzzle, Event::Muzzle));

    for (int count = 0; count < 48; ++count) {
        pool.Launch(Bolt, {});
    }
    // Had an object been given back twice, two launches would share it and fewer than 48 would be
    // active.
    EXPECT_EQ(std::ranges::count_if(pool.Object().Children(), &Engine::SceneObject::IsActive), 48);
}

} // namespace
} // namespace Tarnwick::Player
