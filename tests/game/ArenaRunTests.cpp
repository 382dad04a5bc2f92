/*
 * Plays the assembled arena and checks how its parts work together: kills and rewards, item
 * effects, hit stops, sounds, screens, the fountain, and the end of a run. The fixture loads the
 * arena and switches the enemies' component off, so the tests themselves place enemies and deliver
 * hits by calling the handlers that real hits would reach. Many checks are made straight after
 * such a call; others run frames or seconds first, where an effect needs time. Keys and clicks go
 * through the game's input, so the screens are tested as a player meets them.
 */
#include "core/rewards/AugmentCatalog.h"
#include "engine/canvas/WorldText.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/RunProgress.h"
#include "player/recall/ZarnRecallController.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using Engine::Key;
using Kind = Player::PlayerProjectileKind;
using enum Core::EnemyArchetypeId;
using enum Core::ItemUniquePassive;

/// The assembled arena, with the champion in the middle of the map and the horde standing still.
struct ArenaRun : testing::Test {
    // The references below are taken from one another in this order and belong to the loaded
    // arena, so a test that leaves the arena may go on using Game alone.
    Testing::TestGame Game;
    ArenaGameDirector& Director = Game.LoadArena();
    ArenaStage& Stage = Director.Stage();
    RunProgress& Progress = Director.Progress();
    ArenaScreens& Screens = Director.Screens();
    Core::ZarnCombatLogic& Logic = Stage.Champion.Logic();
    Core::HordeSimulationCore& Horde = Stage.Enemies.Sim();
    Core::WaveDirectorLogic& Waves = Stage.Enemies.Waves();

    ArenaRun() {
        Stage.Enemies.SetEnabled(false);
        Horde.ClearAll();
        Stage.Champion.TeleportToWorldPosition({});
    }

    /// One step of no time puts the newcomer where area damage finds it.
    Core::EnemySimAgent& Spawn(Core::EnemyArchetypeId kind, Vec2 position = {2, 0}, float hpScale = 1.0f) {
        const int id =
            Horde.SpawnEnemy(Core::EnemyArchetypeDefinition::CreatePreset(kind), position, {.HpScale = hpScale});
        Horde.Step(0.0f, {});
        return *Horde.GetEnemy(id);
    }
    // With a thousand times the usual health it survives the hits of a test, so the loss of health
    // can be measured.
    Core::EnemySimAgent& SpawnDummy(Vec2 position = {2, 0}) { return Spawn(MeleeMinion, position, 1000.0f); }
    // Goes straight to the horde and not through the champion's hits, so effects tied to those are
    // not set off.
    void Kill(const Core::EnemySimAgent& enemy) { Horde.DamageSingle(enemy.Id, {.Damage = 1e9f}); }

    // Adds far more gold than needed, so a test that buys cannot check the earnings that follow
    // against the starting 300. A failed purchase ends this helper but not the test that called
    // it.
    void Buy(Core::ItemUniquePassive passive) {
        const auto& item = *std::ranges::find(Core::ItemCatalog::All(), passive, &Core::ItemDefinition::UniquePassive);
        Progress.Inventory.AddGold(10'000);
        ASSERT_TRUE(Progress.Inventory.TryBuy(item));
    }
    void CastAt(Vec2 position, float damage = 10.0f) {
        // Reports a spell as landing, without casting one, so neither cost nor cooldown stands in
        // the way of two in a row. It may land where nobody is.
        Stage.Champion.OnAreaHit({.Position = ToWorld(position), .Radius = 0.5f, .Damage = damage, .IsSpell = true});
    }
    void ShootAt(Vec2 position) {
        // A new set for each shot, so an enemy hit by one shot can be hit again by the next.
        Core::EnemyIdSet hitIds;
        Stage.Champion.OnProjectileQuery({.Kind = Kind::BasicBolt, .Radius = 0.5f, .Damage = 10.0f}, ToWorld(position),
                                         hitIds);
    }
    /// The health that `action` costs the enemy.
    static float Loss(const Core::EnemySimAgent& enemy, auto action) {
        const float before = enemy.Hp;
        action();
        return before - enemy.Hp;
    }
    // Lets time pass for the wave director alone, a second at a time, until the fight is over. No
    // frames run, so the rest of the game stands still.
    void ClearWave(int wave) {
        Waves.JumpToWaveForTest(wave);
        while (Waves.Phase() == Core::WavePhase::Fighting) {
            Waves.Tick(1.0f, 0, 100, [](bool) {});
        }
    }
    void Die() { Stage.Champion.ApplyEnemyHit(Core::PlayerHitEffect::SimpleDamage(1e9f)); }
    /// How many texts over the world read `wording` just now.
    int Showing(std::string_view wording) {
        int count = 0;
        // Takes itself as an argument because a lambda cannot call itself by name. An inactive
        // object hides everything below it.
        const auto visit = [&](const auto& self, const Engine::SceneObject& object) -> void {
            if (!object.IsActive()) {
                return;
            }
            if (const auto* text = object.GetComponent<Engine::WorldText>(); text && text->GetText() == wording) {
                ++count;
            }
            for (const Engine::SceneObject* child : object.Children()) {
                self(self, *child);
            }
        };
        for (const Engine::SceneObject* root : Game.GetScene().Roots()) {
            visit(visit, *root);
        }
        return count;
    }
    float TimeScale() { return Game.GetTime().TimeScale(); }
    void ClickOn(std::string_view label) {
        // A frame goes by first, so that a screen opened by the last call is there to be searched.
        Game.RunFrames();
        const auto* text = Testing::FindShownText(Screens.Root, label);
        ASSERT_NE(text, nullptr) << label;
        Game.Click(text->ScreenRect().Center());
    }
};

TEST_F(ArenaRun, AKillDropsGoldAndExperienceAndALevelHoldsTheRunForItsHand) {
    ASSERT_EQ(Progress.Inventory.Gold(), 300);
    const int reward = Spawn(MeleeMinion).Def.GoldReward;
    // Leaves one point missing, so the experience from the single kill completes the level.
    Progress.Xp.AddXp(Progress.Xp.XpToNextLevel() - 1.0f);
    CastAt({2, 0}, 1e4f);
    EXPECT_EQ(Progress.TotalKills, 1);

    // The level does not come with the kill itself but some frames later, hence the wait.
    ASSERT_TRUE(Game.RunUntil([&] { return Screens.Boons.IsOpen(); }));
    EXPECT_EQ(Testing::FindShownText(Screens.Root, "LEVEL 2!"), nullptr);
    // While the hand is open Escape must not bring up the pause menu, and time stands still.
    Game.Tap(Key::Escape);
    EXPECT_FALSE(Screens.PauseAndSummary.IsPauseOpen());
    EXPECT_EQ(Game.GetTime().TimeScale(), 0.0f);

    Game.Tap(Key::Digit2);
    EXPECT_EQ(Progress.Augments.History().size(), 1U);
    EXPECT_NE(Testing::FindShownText(Screens.Root, "LEVEL 2!"), nullptr);
    Game.RunSeconds(1.0f);
    EXPECT_EQ(Game.GetTime().TimeScale(), 1.0f);
    // Checked after a second of play, when the dropped gold has reached the champion.
    EXPECT_EQ(Progress.Inventory.Gold(), 300 + reward);
}

TEST_F(ArenaRun, ABossSlainUnderAnOpenHandCostsNoHandAndComesBeforeWaitingLevels) {
    // Enough for two levels: the first opens its hand at once and the second has to wait.
    Progress.Xp.AddXp(Core::ExperienceSystem::ComputeXpRequired(1) + Core::ExperienceSystem::ComputeXpRequired(2));
    Kill(Spawn(BossElementalDragon));
    EXPECT_EQ(Progress.Inventory.Gold(), 420);

    Screens.Boons.Pick(0);
    EXPECT_TRUE(Screens.Boons.IsOpen());
    // The second level is still waiting, so the hand that is open now is the boss's.
    EXPECT_EQ(Progress.Xp.PendingLevelUps(), 1);
    Screens.Boons.Pick(0);
    Screens.Boons.Pick(0);
    // One hand for each level and one for the boss, none of them lost.
    EXPECT_EQ(Progress.Augments.History().size(), 3U);
    EXPECT_FALSE(Stage.TimeController.IsPaused());
}

TEST_F(ArenaRun, MorrowgeistWaitsThroughEmptyFlightForItsFirstVictim) {
    Buy(MorrowgeistSpellblade);
    const Core::EnemySimAgent& dummy = SpawnDummy();
    // Taken before a spell has charged anything, as the measure for the bolts below.
    const float plain = Loss(dummy, [&] { ShootAt({2, 0}); });

    CastAt({-4, 0});
    // This bolt meets nobody and must not use up the charge.
    ShootAt({-4, 0});
    // Dividing by the plain loss cancels whatever the enemy's defences take off. A bolt of 10
    // becomes 58 plus 0.4 of the ability power: with 100 power that would be 98, a ratio of 9.8.
    EXPECT_NEAR(Loss(dummy,
                     [&] {
                         ShootAt({2, 0});
                     }) /
                    plain,
                (58.0f + 0.4f * Logic.Stats().AbilityPower()) / 10.0f, 0.05f);
    // No time has passed since the charge was spent, so this spell does not grant another.
    CastAt({-4, 0});
    EXPECT_NEAR(Loss(dummy, [&] { ShootAt({2, 0}); }), plain, 0.1f);
}

TEST_F(ArenaRun, ASpellSetsOffTheEchoTheChillAndOneDrive) {
    for (const auto passive : {QuorvelsEcho, IlvantheChill, ZenthralDance}) {
        Buy(passive);
    }
    // Taken after the purchases, so that what the items add for good is not mistaken for the
    // drive.
    const float speed = Logic.Stats().MoveSpeed();
    const Core::EnemySimAgent& dummy = SpawnDummy();
    CastAt({2, 0});
    CastAt({2, 0});
    EXPECT_FLOAT_EQ(dummy.SlowRemaining, 1.8f);
    // Two spells landed, but the speed rises by 1.1 once and not by 2.2.
    EXPECT_NEAR(Logic.Stats().MoveSpeed(), speed + 1.1f, 0.1f);

    // The test makes no hit in this time, so the health lost comes from what the two spells left
    // behind. The extra speed has run out by the end.
    EXPECT_GT(Loss(dummy, [&] { Game.RunSeconds(3.6f); }), 40.0f);
    EXPECT_FLOAT_EQ(Logic.Stats().MoveSpeed(), speed);
}

TEST_F(ArenaRun, GalewrackAnswersOnlyABigHitAndUmberlashCritsTheDying) {
    Buy(GalewrackSquall);
    Core::EnemySimAgent& target = SpawnDummy();
    // Three metres from the target and so outside the half-metre blast; what it loses comes from
    // the item.
    const Core::EnemySimAgent& bystander = SpawnDummy({2, 3});
    EXPECT_EQ(Loss(bystander, [&] { CastAt({2, 0}, 50.0f); }), 0.0f);
    EXPECT_GT(Loss(bystander, [&] { CastAt({2, 0}, 200.0f); }), 55.0f);
    // The same big hit again, with no time in between, gets no second answer.
    EXPECT_EQ(Loss(bystander, [&] { CastAt({2, 0}, 200.0f); }), 0.0f);

    Buy(UmberlashCrit);
    const float healthy = Loss(target, [&] { CastAt({2, 0}); });
    // Down to a tenth of its health, which is still plenty for the hits to leave it alive.
    target.Hp = 0.1f * target.MaxHp;
    EXPECT_GT(Loss(target, [&] { CastAt({2, 0}); }), 1.1f * healthy);
}

TEST_F(ArenaRun, KeenwailBlocksOneHitEveryTwentySixSecondsAndAHeavyHitCracksTheSeal) {
    Buy(KeenwailAnnul);
    Buy(GrimletSealGlory);
    for (int kill = 0; kill < 60; ++kill) {
        // Far from the champion; the sixty kills build up the seal's stacks.
        Kill(Spawn(MiniBrokka, {30, 30}));
    }
    // Removes what the kills dropped, so nothing can be picked up during the seconds that follow.
    Stage.Pickups.ClearAll();
    const int stacks = Progress.Inventory.GrimletSealStacks();
    const auto hit = Core::PlayerHitEffect::SimpleDamage(200.0f, false);

    Game.RunFrames();
    EXPECT_FALSE(Stage.Champion.ApplyEnemyHit(hit));
    Game.RunSeconds(25.5f);
    // Half a second before the 26 are over the hit lands, and costs stacks.
    EXPECT_TRUE(Stage.Champion.ApplyEnemyHit(hit));
    EXPECT_LT(Progress.Inventory.GrimletSealStacks(), stacks);
    Game.RunSeconds(1.0f);
    // 26.5 seconds after the first block the shield is back. The hit that landed in between did
    // not start the wait anew.
    EXPECT_FALSE(Stage.Champion.ApplyEnemyHit(hit));
}

TEST_F(ArenaRun, ANestedHitLeavesTheOuterOneItsOwnSound) {
    SpawnDummy({2, 0});
    SpawnDummy({2, 0.3f});
    std::vector<std::string> heard;
    const Connection listener = Horde.OnEnemyDamaged.Connect([&](const auto&) {
        heard.emplace_back(Game.Services().Audio.History().LastPlayedSfxCue);
        // A hit inside the hit, aimed where nobody stands so that it does not call this listener
        // again. It must not disturb the sound of the bolt that is still working through its two
        // victims.
        CastAt({-6, 0});
    });
    ShootAt({2, 0});
    // Two entries show that both were hit, and neither fell back to the general hit sound.
    EXPECT_THAT(heard, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne("sfx_enemy_hit"))));
}

TEST_F(ArenaRun, OnlyBigMomentsStopTimeAndNeverTwiceInAFifthOfASecond) {
    // Both helpers return the time scale right after the blow, before a frame can restore it.
    const auto dashThrough = [&] {
        Stage.Champion.OnAreaHit({.Position = ToWorld({2, 0}), .Radius = 1.0f, .Damage = 1.0f, .IsDashStrike = true});
        return TimeScale();
    };
    const auto wallSlam = [&] {
        Stage.Enemies.OnWallSlam(ToWorld({2, 0}), {1, 0, 0}, 0, 42.5f);
        return TimeScale();
    };
    SpawnDummy();
    // One enemy in the dash's path is not enough to stop time; with a second one it drops to 0.05.
    EXPECT_EQ(dashThrough(), 1.0f);
    SpawnDummy({2, 0.3f});
    EXPECT_FLOAT_EQ(dashThrough(), 0.05f);

    Game.RunFrames(3);
    ASSERT_EQ(TimeScale(), 1.0f);
    // Too soon after the last stop, so time runs on. The text appears all the same, with 42.5
    // shown as 42.
    EXPECT_EQ(wallSlam(), 1.0f);
    EXPECT_EQ(Showing("WALL SLAM! 42"), 1);
    Game.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(wallSlam(), 0.05f);
}

TEST_F(ArenaRun, ASlowIsCalledOutAtMostOnceInTwoSeconds) {
    const auto slow = [&] {
        // Counts the difference, because a text from an earlier slow may still be on show.
        const int before = Showing("SLOWED");
        Logic.OnPlayerCrowdControlled.Raise(Core::PlayerCcKind::Slow, 1.0f);
        return Showing("SLOWED") - before;
    };
    EXPECT_EQ(slow(), 1);
    Game.RunSeconds(1.0f);
    EXPECT_EQ(slow(), 0);
    Game.RunSeconds(1.5f);
    // 2.5 seconds after the first call. The one refused at 1.0 did not restart the wait, or this
    // one would come too soon as well.
    EXPECT_EQ(slow(), 1);
}

TEST_F(ArenaRun, AnUnseenEnemyWindsUpInSilenceUnlessItIsABoss) {
    const Core::QuarnFogOfWar& fog = *Stage.FogOfWar.Fog();
    const auto isOpenField = [&](Vec2 spot) {
        return Stage.Map->NavGrid.IsWalkableAt(spot) && !Stage.Map->IsInFountain(spot);
    };
    // Out on the field, where both the open ground and the cover around are near enough to hear.
    Stage.Champion.TeleportToWorldPosition(ToWorld({-60, -60}));
    // Gives the fog time to follow the champion to the new place.
    Game.RunSeconds(0.5f);
    const Vec2 champion = ToGround(Stage.Champion.GetTransform().Position());
    std::optional<Vec2> seen;
    std::optional<Vec2> unseen;
    for (float x = -15.0f; x <= 15.0f; x += 1.0f) {
        for (float z = -15.0f; z <= 15.0f; z += 1.0f) {
            const Vec2 spot = champion + Vec2{x, z};
            if (isOpenField(spot) && Length(spot - champion) <= 15.0f) {
                (fog.IsWorldPosVisible(spot) ? seen : unseen) = spot;
            }
        }
    }
    // Without both kinds of spot the checks below would have nothing to stand on.
    ASSERT_TRUE(seen && unseen);
    const Audio::PlayHistory& heard = Game.Services().Audio.History();
    const auto windUp = [&](Core::EnemyArchetypeId kind, Vec2 position, Core::EnemyAttackKind attack) {
        const int before = heard.TotalSfxPlayedCount;
        Stage.Enemies.OnEnemyActionStarted(Spawn(kind, position), attack);
        // The count tells whether something was played just now; the last cue alone could be left
        // over from an earlier sound.
        return heard.TotalSfxPlayedCount > before ? heard.LastPlayedSfxCue : "";
    };
    using enum Core::EnemyAttackKind;
    EXPECT_EQ(windUp(VoidSkitterer, *unseen, SkitterDash), "");
    EXPECT_EQ(windUp(VoidSkitterer, *seen, SkitterDash), "sfx_enemy_void_skitter");
    EXPECT_EQ(windUp(BossElementalDragon, *unseen, DragonBreath), "sfx_boss_dragon_breath");
}

TEST_F(ArenaRun, TheShopOpensOnlyAtHomeOrBetweenWavesAndEscapeClosesOneThingAtATime) {
    // In the middle of the map with a wave under way, so neither condition for the shop is met.
    Game.Tap(Key::B);
    EXPECT_FALSE(Screens.Shop.IsOpen());

    ClearWave(3);
    // The cleared wave paid 63 on top of the starting 300.
    EXPECT_EQ(Progress.Inventory.Gold(), 363);
    Game.Tap(Key::B);
    EXPECT_TRUE(Screens.Shop.IsOpen() && Stage.TimeController.IsPaused());
    Game.Tap(Key::Escape);
    EXPECT_FALSE(Stage.TimeController.IsPaused());

    Game.Tap(Key::Escape);
    ClickOn("SETTINGS");
    EXPECT_TRUE(Screens.Settings.IsOpen());
    // The settings take the place of the pause menu, so its texts must be hidden until Escape
    // leads back to it.
    EXPECT_EQ(Testing::FindShownText(Screens.Root, "PAUSED"), nullptr);
    EXPECT_EQ(Testing::FindShownText(Screens.Root, "RESTART RUN"), nullptr);
    Game.Tap(Key::Escape);
    EXPECT_TRUE(!Screens.Settings.IsOpen() && Screens.PauseAndSummary.IsPauseOpen());
    EXPECT_NE(Testing::FindShownText(Screens.Root, "RESUME"), nullptr);
    Game.Tap(Key::Escape);
    EXPECT_FALSE(Stage.TimeController.IsPaused());
}

TEST_F(ArenaRun, APotionHealsAndARecallLeadsToTheFountainWhichHealsBetweenWaves) {
    Stage.Champion.ApplyEnemyHit(Core::PlayerHitEffect::SimpleDamage(400.0f, false));
    const float wounded = Logic.CurrentHp();
    Game.Tap(Key::Escape);
    Game.Tap(Key::F);
    // The potion key does nothing while the game is paused.
    EXPECT_EQ(Logic.CurrentHp(), wounded);
    Game.Tap(Key::Escape);
    Game.Tap(Key::F);
    // 118.8 is 22% of 540, the health a new run starts with.
    EXPECT_NEAR(Logic.CurrentHp(), wounded + 118.8f, 0.01f);

    Game.Tap(Key::V);
    Game.RunSeconds(5.0f);
    ASSERT_TRUE(Stage.Map->IsInFountain(ToGround(Stage.Champion.GetTransform().Position())));
    // The champion is in the fountain but the first wave is still being fought, so no health is
    // added.
    EXPECT_NEAR(Logic.CurrentHp(), wounded + 118.8f, 0.01f);
    ClearWave(1);
    Game.RunSeconds(1.1f);
    // One portion of 37.8, or 7% of 540, within 1.1 seconds of the wave's end.
    EXPECT_NEAR(Logic.CurrentHp(), wounded + 118.8f + 37.8f, 0.01f);
}

TEST_F(ArenaRun, VictoryGoesOnInTheSameRunWhichDeathRecordsAgainAndARestartForgets) {
    const Persistence::PlayerStatsData& stats = Game.Services().Settings.Stats();
    Buy(ZenthralDance);
    ClearWave(20);
    // Victory shows the summary but does not end the run, which may still go on.
    EXPECT_TRUE(Screens.PauseAndSummary.IsSummaryOpen() && !Progress.Ended);
    Game.Tap(Key::Escape);
    EXPECT_TRUE(Screens.PauseAndSummary.IsPauseOpen());
    Game.Tap(Key::Escape);
    // Closing the pause menu returns to the summary beneath it, and time must stay stopped.
    EXPECT_TRUE(Screens.PauseAndSummary.IsSummaryOpen() && Stage.TimeController.IsPaused());
    ClickOn("CONTINUE ENDLESS (WAVE 21+)");
    EXPECT_EQ(Waves.CurrentWave(), 21);
    EXPECT_FALSE(Stage.TimeController.IsPaused());

    SpawnDummy();
    Die();
    Kill(Spawn(MiniBossDrevik, {5, 0}));
    // The champion is already dead, so even a boss killed now offers no hand.
    EXPECT_FALSE(Screens.Boons.IsOpen());
    // The victory and the later death are recorded as one run each.
    EXPECT_EQ(stats.TotalRuns, 2);
    EXPECT_EQ(stats.BestWave, 21);

    ClickOn("PLAY AGAIN");
    // The restart works on the same arena objects, so the fixture's references can still be used.
    EXPECT_EQ(Waves.CurrentWave(), 1);
    EXPECT_EQ(Progress.Inventory.Gold(), 300);
    EXPECT_EQ(Logic.CurrentHp(), 540.0f);
    // None of the three counts can be negative, so a sum of zero means that each is zero.
    EXPECT_EQ(Horde.ActiveCount() + Stage.Pickups.LiveCount() + Progress.TotalKills, 0);
    EXPECT_FALSE(Stage.TimeController.IsPaused());
}

TEST_F(ArenaRun, SettingsReachTheRunAndLeavingItLetsTimeRunAgain) {
    Persistence::SettingsData settings = Game.Services().Settings.Settings();
    settings.VfxQuality = 0;
    settings.ShowDamageNumbers = false;
    Game.Services().Settings.ApplyAndSave(settings);
    EXPECT_EQ(Horde.MaxSimultaneous(), 70);
    EXPECT_FALSE(Stage.DamageNumbers.NumbersEnabled());

    Die();
    ClickOn("MAIN MENU");
    // From here on the arena has been left, and the test uses Game alone.
    EXPECT_EQ(Game.GetScene().Name(), MainMenuScene);
    EXPECT_EQ(Game.GetTime().TimeScale(), 1.0f);
    // The settings outlive the arena: applying them again must not reach anything that went with
    // it.
    Game.Services().Settings.ApplyAndSave(settings);
}

} // namespace
} // namespace Tarnwick::Game
