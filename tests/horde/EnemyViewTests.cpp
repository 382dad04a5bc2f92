/*
 * Checks what is shown of the horde: pooled enemy views with their overlays and clips, health
 * bars, and the shards left by deaths. Most tests use a fixture that switches the host off, so
 * that an agent's fields can be set by hand and then carried to its view and bar by an explicit
 * sync. Two tests use the plain rig instead and let real waves spawn, walk and strike. Several
 * hold on to a view after its enemy has died, to see when it is hidden and whether the next enemy
 * of that kind receives it.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "horde/HordeRig.h"

#include <fmt/core.h>

namespace Tarnwick::Horde {
namespace {

using Engine::MeshRenderer;
using enum Core::EnemyArchetypeId;

struct EnemyViews : HordeRig {
    /// Frames pass, but the tests pose the agents by hand.
    EnemyViews() { Host.SetEnabled(false); }

    // Each round runs a frame so that time passes, then does the syncing that the disabled host no
    // longer does by itself. Changes made to an agent show only after this.
    void SyncFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Game.RunFrames();
            Host.SyncViewsImmediateForQa({});
            Host.HealthBars().SyncAll(Host.Sim().ActiveAgents());
        }
    }
    float BarValue(std::string_view property) {
        const auto* bar = Game.GetScene().Find("BarQuad")->GetComponent<MeshRenderer>();
        // A property that was never set has no value here, which fails the test instead of reading
        // as zero.
        return bar->Properties().GetFloat(Engine::PropertyId(property)).value();
    }
};

TEST_F(HordeRig, WavesSpawnAtADistanceAndWaitWhilePaused) {
    Host.StartNewRun();
    TimeController.PushPause("Pause");
    Game.RunSeconds(2.0f);
    EXPECT_EQ(Host.Sim().ActiveCount(), 0);

    TimeController.PopPause("Pause");
    ASSERT_TRUE(Game.RunUntil([&] { return Host.Sim().ActiveCount() > 0; }));
    const Core::EnemySimAgent& first = *Host.Sim().ActiveAgents()[0];
    EXPECT_GT(Length(first.Position), 21.0f);
    // The match is exact: the view must already stand at the agent's position on the frame where
    // the enemy is first seen.
    EXPECT_EQ(ToGround(ViewOf(first).GetTransform().Position()), first.Position);
}

TEST_F(HordeRig, AChampionWhoStandsStillThroughTheFirstWaveIsStruckOnlyFromBesideHim) {
    struct Strike {
        float Distance;
        float Touching; ///< Where his body and the striker's meet.
    };
    const auto touching = [](const Core::EnemySimAgent& enemy) {
        return Core::HordeFrame::PlayerBodyRadius + enemy.Def.Radius;
    };
    std::vector<Strike> strikes;
    const Connection watch = Host.Sim().OnEnemyAttackExecuted.Connect([&](const Core::EnemyAttackEvent& attack) {
        const Core::EnemySimAgent* striker = Host.Sim().GetEnemy(attack.EnemyId);
        // Only strikes that can reach the champion count. He stands at the origin, so the length
        // of the attack's origin is his distance from it.
        if (attack.Kind == Core::EnemyAttackKind::MeleeStrike && Length(attack.Origin) <= attack.Radius) {
            // Both distances are stored at the moment of the strike, since the striker will have
            // moved by the time they are compared.
            strikes.push_back({Length(attack.Origin), touching(*striker)});
        }
    });

    Host.StartNewRun();
    float deepest = -1.0f; // how far any enemy's body reached into his
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Game.RunFrames();
        for (const Core::EnemySimAgent* enemy : Host.Sim().ActiveAgents()) {
            // Positive when bodies overlap: if the two radii add up to 1.0 and the centres are 0.9
            // apart, the depth is 0.1.
            deepest = std::max(deepest, touching(*enemy) - Length(enemy->Position));
        }
    }
    EXPECT_EQ(Host.Waves().CurrentWave(), 1);
    ASSERT_GE(strikes.size(), 20u);
    // Other kinds of attack may hit him too, so there can be more hits than melee strikes.
    EXPECT_GE(Hits.size(), strikes.size());
    for (const Strike& strike : strikes) {
        EXPECT_GE(strike.Distance, strike.Touching - 0.01f);
    }
    EXPECT_LT(deepest, 0.01f);
}

TEST_F(EnemyViews, APlainEnemyLeavesAShardAndItsViewServesTheNextWithNothingLeftOver) {
    Core::EnemySimAgent& elite = Spawn(MeleeMinion, {3, 0}, Core::EliteModifier::Shielded);
    // Gloom is set by hand so that all three overlays are lit before the view goes back to the
    // pool.
    elite.GloomRemaining = 1.0f;
    SyncFrames(1);
    Engine::SceneObject& view = ViewOf(elite);
    const auto overlays = {"EliteAura", "ShieldDome", "GloomMarker"};
    for (const char* overlay : overlays) {
        EXPECT_TRUE(view.FindChild(overlay)->IsActive()) << overlay;
    }

    Kill(elite.Id);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(Host.DeathGhosts().ActiveCount(), 1);

    // Comparing addresses proves that the new minion got the same view, so the checks below really
    // look for leftovers.
    ASSERT_EQ(&ViewOf(Spawn(MeleeMinion, {5, 0})), &view);
    for (const char* overlay : overlays) {
        EXPECT_FALSE(view.FindChild(overlay)->IsActive()) << overlay;
    }
    // Any override left on the renderer would carry the elite's look over to the plain minion.
    EXPECT_FALSE(view.GetComponentInChildren<Engine::SkinnedMeshRenderer>()->HasProperties());
    Game.RunSeconds(0.3f);
    EXPECT_EQ(Host.DeathGhosts().ActiveCount(), 0);
}

int CountObjects(std::span<Engine::SceneObject* const> objects) {
    // Counts each object together with everything below it: a root with two childless children
    // gives 3.
    int count = 0;
    for (const Engine::SceneObject* object : objects) {
        count += 1 + CountObjects(object->Children());
    }
    return count;
}

TEST_F(EnemyViews, EveryKindIsBuiltAheadWithItsOverlaysAndLeavesNothingBehind) {
    // One frame passes before the baseline is taken, so that objects made on the first frame are
    // not mistaken for leftovers.
    Game.RunFrames();
    const int before = CountObjects(Game.GetScene().Roots());
    Engine::SceneObject& stage = Game.GetScene().CreateObject("Stage");
    stage.GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
    Host.BuildEveryKind(stage);

    ASSERT_EQ(stage.Children().size(), 3u * Core::EnemyArchetypeCount);
    for (std::size_t index = 0; index < stage.Children().size(); ++index) {
        const Engine::SceneObject& view = *stage.Children()[index];
        EXPECT_TRUE(view.IsActive()) << view.Name();
        EXPECT_EQ(ToGround(view.GetTransform().Position()), Vec2(4.0f, 2.0f)) << view.Name();
        const auto shows = [&view](const char* overlay) {
            const Engine::SceneObject* child = view.FindChild(overlay);
            return child != nullptr && child->IsActive();
        };
        // Views come in groups of three: plain, gloomed, then shielded elite. Index 4 must show
        // the gloom marker and index 5 the dome and aura.
        switch (index % 3) {
        case 1: EXPECT_TRUE(shows("GloomMarker")) << view.Name(); break;
        case 2: EXPECT_TRUE(shows("ShieldDome") && shows("EliteAura")) << view.Name(); break;
        default: EXPECT_FALSE(shows("ShieldDome")) << view.Name();
        }
    }

    stage.Destroy();
    Game.RunFrames();
    EXPECT_EQ(CountObjects(Game.GetScene().Roots()), before);
    const Core::EnemySimAgent& first = Spawn(MeleeMinion, {3, 0});
    SyncFrames(1);
    // The only additions allowed are the view itself, counted as 1, and its descendants. A plain
    // minion gets no health bar, so nothing else should appear.
    EXPECT_EQ(CountObjects(Game.GetScene().Roots()), before + 1 + CountObjects(ViewOf(first).Children()))
        << "the pool was left as it was, and the first of a kind still gets a view of its own";
}

TEST_F(EnemyViews, ABossShowsAtAnyDistanceAndStaysForItsDeath) {
    const Core::EnemySimAgent& boss = Spawn(MiniBossDrevik, {60, 0});
    // At 46.1 metres an ordinary enemy's mesh is switched off, while the boss stays visible at 60.
    const Core::EnemySimAgent& minion = Spawn(MeleeMinion, {46.1f, 0});
    SyncFrames(1);
    const Engine::SceneObject& view = ViewOf(boss);
    EXPECT_TRUE(view.GetComponentInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(ViewOf(minion).GetComponentInChildren<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(Host.ActiveBoss(), &boss);

    Kill(boss.Id);
    EXPECT_EQ(Host.ActiveBoss(), nullptr);
    // The dead boss keeps its view for 73 frames and has lost it by the 76th. No shard takes its
    // place.
    SyncFrames(73);
    EXPECT_TRUE(view.IsActive());
    SyncFrames(3);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(Host.DeathGhosts().ActiveCount(), 0);

    const Core::EnemySimAgent& next = Spawn(MiniBossDrevik, {10, 0});
    ASSERT_EQ(&ViewOf(next), &view);
    Kill(next.Id);
    SyncFrames(10);
    // A new run cuts the death short: only 10 frames have passed, yet the view must be hidden at
    // once.
    Host.StartNewRun();
    EXPECT_FALSE(view.IsActive());
}

TEST_F(EnemyViews, AOneShotHoldsAgainstRunningButNotAgainstAStun) {
    Core::EnemySimAgent& golem = Spawn(QuarnGolem, {3, 0});
    auto& clips = *ViewOf(golem).GetComponentInChildren<Engine::AnimationPlayer>();
    // The windup starts the attack clip. Clearing it and setting a high speed then asks for
    // running, which has to wait until the one-shot is over.
    golem.WindupRemaining = 0.3f;
    SyncFrames(1);
    golem.WindupRemaining = 0.0f;
    golem.MoveSpeedCurrent = 50.0f;
    SyncFrames(10);
    EXPECT_TRUE(clips.IsPlaying("attack"));
    EXPECT_FALSE(clips.IsPlaying("run"));

    golem.StunRemaining = 1.0f;
    SyncFrames(1);
    EXPECT_TRUE(clips.IsPlaying("stun"));

    golem.StunRemaining = 0.0f;
    // At this distance the animation player is disabled, but the run clip's time must still
    // advance, so the sync has to move it forward. The move speed of 50 gives a playback speed of
    // only 1.65.
    golem.Position = {40, 0};
    SyncFrames(60);
    EXPECT_FALSE(clips.IsEnabled());
    EXPECT_EQ(clips.FindState("run")->Speed, 1.65f);
    EXPECT_GT(clips.FindState("run")->Time, 0.5f);
}

TEST_F(EnemyViews, ABrokenShieldShattersButABurrowedOneJustGoes) {
    for (const bool burrows : {false, true}) {
        Core::EnemySimAgent& enemy = Spawn(MeleeMinion, {3, 0}, Core::EliteModifier::Shielded);
        const Engine::SceneObject& dome = *ViewOf(enemy).FindChild("ShieldDome");
        SyncFrames(20);
        enemy.Shield = 0.0f;
        enemy.IsBurrowed = burrows;
        SyncFrames(1);
        // A dome that breaks above ground stays for a moment to shatter. On a burrowed enemy it
        // must vanish in the same sync.
        EXPECT_EQ(dome.IsActive(), !burrows);
        SyncFrames(16);
        EXPECT_FALSE(dome.IsActive());
    }
}

TEST_F(EnemyViews, ABarSharesItsLengthWithTheShieldAndTrailsDamage) {
    Spawn(SkelvarWolf, {2, 0});
    Core::EnemySimAgent& golem = Spawn(QuarnGolem, {5, 0});
    golem.Hp = golem.MaxHp = 500.0f;
    golem.Shield = 250.0f;
    SyncFrames(1);
    // Health and shield share one bar: 250 of 500 + 250 is a third. The segments follow the same
    // total, 750 points at 100 each giving 7.5.
    EXPECT_NEAR(BarValue("_ShieldFill"), 0.333f, 1e-3f);
    EXPECT_EQ(BarValue("_SegmentCount"), 7.5f);
    // The unhurt wolf has no bar, so the values read here can only be the golem's.
    EXPECT_EQ(Game.GetScene().Find("EnemyHpBar_1"), nullptr);

    golem.Shield = 0.0f;
    // This sync settles the bar on health alone, so that the loss of the shield is not mixed up
    // with the damage that follows.
    SyncFrames(1);
    golem.Hp = 300.0f;
    SyncFrames(10);
    // Health is down to 300 of 500, but the trailing part still stands at full length after 10
    // frames. After 12 more it is on its way towards 0.6.
    EXPECT_EQ(BarValue("_DrainFill"), 1.0f);
    SyncFrames(12);
    EXPECT_NEAR(BarValue("_DrainFill"), 0.87f, 1e-3f);
}

TEST_F(EnemyViews, BarsGoToElitesAndTheTougherKindsButNeverToBosses) {
    using Core::EliteModifier;
    struct Case {
        Core::EnemyArchetypeId Kind;
        EliteModifier Elite;
        float HpShare;
        bool HasBar;
    };
    const Case cases[]{
        {VoidSkitterer, EliteModifier::None, 1.0f, false},  {VoidSkitterer, EliteModifier::None, 0.989f, true},
        {VoidSkitterer, EliteModifier::Hasted, 1.0f, true}, {MeleeMinion, EliteModifier::None, 0.3f, false},
        {MeleeMinion, EliteModifier::Bulwark, 1.0f, true},  {SiegeCannon, EliteModifier::None, 1.0f, true},
        {MiniBossDrevik, EliteModifier::None, 0.3f, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(expected.Kind), expected.HpShare));
        // The restart frees the previous row's bar, so finding one below means that this row's
        // enemy caused it.
        Host.StartNewRun();
        Core::EnemySimAgent& enemy = Spawn(expected.Kind, {3, 0}, expected.Elite);
        enemy.Hp = expected.HpShare * enemy.MaxHp;
        SyncFrames(1);
        EXPECT_EQ(Game.GetScene().Find("EnemyHpBar_0") != nullptr, expected.HasBar);
    }
}

TEST(EnemyHealthBars, MakeANamedMaterialOfTheirOwnOnlyWithoutTheAuthoredOne) {
    constexpr std::string_view Authored = "UI/Phase7C/Mat_WorldHealthBar";
    for (const bool shipped : {false, true}) {
        Testing::TestRuntime game{{.Assets = shipped ? Testing::AssetSource::Game : Testing::AssetSource::Scratch}};
        const Core::ArenaMapData map;
        Engine::SceneObject& host = game.GetScene().CreateObject("Bars");
        const EnemyHealthBarPool bars(host, {map});
        const auto authored = game.GetAssets().Load<Engine::Material>(Authored);
        // Confirms first that the two asset sources really differ in this material; otherwise the
        // name check could pass for the wrong reason.
        ASSERT_EQ(authored != nullptr, shipped);
        EXPECT_EQ(host.FindDescendant("BarQuad")->GetComponent<MeshRenderer>()->GetMaterial()->Name(),
                  shipped ? authored->Name() : "WorldHealthBar_RuntimeFallback");
    }
}

TEST_F(EnemyViews, ShardsKeepToTheirBudgetAndFaceOutwards) {
    Host.SetQualityBudget(10, 0.25f);
    // A budget of 10 is asked for, yet the simulation still allows 40 enemies.
    EXPECT_EQ(Host.Sim().MaxSimultaneous(), 40);
    for (int death = 0; death < 12; ++death) {
        Host.DeathGhosts().Spawn({}, {}, 1.0f, {});
    }
    // Twelve deaths are requested at once and the quality budget lets only 9 shards exist.
    EXPECT_EQ(Host.DeathGhosts().ActiveCount(), 9);

    const Engine::MeshData& shard =
        Game.GetScene().Find("DeathLaunchShard")->GetComponent<MeshRenderer>()->GetMesh()->Data();
    for (std::size_t vertex = 0; vertex < shard.Positions.size(); ++vertex) {
        // The shard is modelled around its own origin, so a normal that faces outwards points the
        // same way as its vertex position.
        EXPECT_GT(Dot(shard.Normals[vertex], shard.Positions[vertex]), 0.0f) << vertex;
    }
}

} // namespace
} // namespace Tarnwick::Horde
