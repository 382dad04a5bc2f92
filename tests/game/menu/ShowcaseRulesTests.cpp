/*
 * Checks the rules of the menu's staged fight without a scene or frames. The brain is called as a
 * plain function from an input to a decision, so each case fills in an input and compares the
 * move, the dash or the spell. The rest covers the health floor and the spawner, which feeds
 * enemies into a horde simulation with a fixed random seed.
 */
#include "base/Random.h"
#include "core/champion/ZarnCombatLogic.h"
#include "core/horde/HordeSimulationCore.h"
#include "core/world/ArenaMapData.h"
#include "game/menu/MenuShowcaseAiBrain.h"
#include "game/menu/ShowcaseSpawner.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using namespace MenuShowcaseAiBrain;
using namespace Core::SpellSlots;
using Testing::Near;

/// One enemy due north of the champion, and nothing ready.
MenuShowcaseAiInput Facing(float distance, Vec2 champion = {}) {
    const Vec2 enemy = champion + Vec2(0.0f, distance);
    return {.ZarnPos = champion, .ArenaRadius = 17.5f, .NearestEnemyPos = enemy, .DenseClusterCenter = enemy};
}

TEST(ShowcaseBrain, KitesAtItsDistanceInsideTheLeash) {
    struct Case {
        const char* What;
        float Distance;
        Vec2 Champion;
        float Time;
        Vec2 Move;
    };
    // From 4.5 m to 11 m, both ends included, he circles; nearer he backs off, and farther he
    // closes in. At time 4 the sideways part changes sign. Distance 0 gives no direction to the
    // enemy, yet he must still move off.
    for (const Case& test : {
             Case{"backs off", 4.0f, {}, 0.0f, {-0.5355f, -0.8445f}},
             Case{"backs off from one on top of him", 0.0f, {}, 0.0f, {-0.5355f, -0.8445f}},
             Case{"backs off towards the middle", 4.0f, {10, 0}, 0.0f, {-0.7637f, -0.6456f}},
             Case{"circles from", 4.5f, {}, 0.0f, {-0.9642f, 0.2652f}},
             Case{"circles up to", 11.0f, {}, 0.0f, {-0.9642f, 0.2652f}},
             Case{"changes sides", 8.0f, {}, 4.0f, {0.9642f, 0.2652f}},
             Case{"closes in", 11.01f, {}, 0.0f, {-0.3227f, 0.9465f}},
             Case{"is free at the leash", 6.0f, {17.5f, 0}, 0.0f, {-0.9642f, 0.2652f}},
             Case{"is pulled back beyond it", 6.0f, {18, 0}, 0.0f, {-1.0f, 0.0f}},
         }) {
        MenuShowcaseAiInput input = Facing(test.Distance, test.Champion);
        input.ElapsedTime = test.Time;
        EXPECT_THAT(Evaluate(input).MoveDir, Near(test.Move, 1e-3f)) << test.What;
    }
    EXPECT_TRUE(Evaluate(Facing(13.5f)).WantBasic);
    EXPECT_FALSE(Evaluate(Facing(13.6f)).WantBasic);
}

TEST(ShowcaseBrain, WandersWhenAloneAndRestsOnItsMark) {
    EXPECT_THAT(Evaluate({}).MoveDir, Near(Vec2(1, 0)));
    // He stands on his mark for time 0, 6.5 m east, and with no enemy in the input a ready Q and
    // dash stay unused.
    const MenuShowcaseAiDecision resting = Evaluate({.ZarnPos = {6.5f, 0.0f}, .CanCastQ = true, .CanDash = true});
    EXPECT_EQ(resting.MoveDir, Vec2(0.0f));
    EXPECT_FALSE(resting.WantBasic || resting.WantDash || resting.WantSpellSlot);
}

TEST(ShowcaseBrain, DashesOutOfTroubleButNotOutOfTheArena) {
    const auto withDash = [](MenuShowcaseAiInput input, int crowd) {
        input.CanDash = true;
        input.EnemiesWithin5m = crowd;
        return Evaluate(input);
    };
    EXPECT_FALSE(withDash(Facing(3.0f), 2).WantDash);
    EXPECT_TRUE(withDash(Facing(3.0f), 3).WantDash);
    EXPECT_THAT(withDash(Facing(2.0f), 1).MoveDir, Near(Vec2(0, -1)));
    // Away from the enemy is (0, -1) and to the middle is (-1, 0); their sum has length 1.4142,
    // hence 0.7071 each. In the next case the two are opposite and would cancel out.
    EXPECT_THAT(withDash(Facing(2.0f, {12, 0}), 1).MoveDir, Near(Vec2(-0.7071f, -0.7071f)));
    // Cornered, with the enemy between him and the middle: he keeps his sidestep.
    EXPECT_THAT(withDash(Facing(2.0f, {0, -12}), 1).MoveDir, Near(Vec2(-0.8148f, -0.5798f), 1e-3f));
}

TEST(ShowcaseBrain, PicksTheSpellThatSuitsTheCrowd) {
    struct Case {
        float Distance;
        int Near;
        int InRange;
        bool CanRecast;
        std::optional<int> Slot;
        float Reach;
    };
    // All four spells are ready, so the crowd and the distance decide: at 13 m a third enemy
    // within 14 m turns E into R. Reach is the length of the aim, which for Q is 4 m at a distance
    // of 2 m and 12 m at 15 m.
    for (const Case& test : {Case{20, 0, 0, true, R, 15}, Case{2, 2, 5, false, W, 3}, Case{2, 1, 1, false, Q, 4},
                             Case{4, 1, 3, false, E, 4}, Case{13, 0, 2, false, E, 10.5f}, Case{13, 0, 3, false, R, 13},
                             Case{15, 0, 0, false, Q, 12}, Case{15.5f, 0, 0, false, {}, 6}}) {
        MenuShowcaseAiInput input = Facing(test.Distance);
        input.CanCastQ = input.CanCastW = input.CanCastE = input.CanCastR = true;
        input.CanRecastR = test.CanRecast;
        input.EnemiesWithin5m = test.Near;
        input.EnemiesWithin14m = test.InRange;
        const MenuShowcaseAiDecision decision = Evaluate(input);
        EXPECT_EQ(decision.WantSpellSlot, test.Slot) << test.Distance << " m, " << test.InRange;
        EXPECT_THAT(decision.SpellAimOffset, Near(Vec2(0.0f, test.Reach)));
    }
}

TEST(ShowcaseBrain, KeepsTheChampionAlive) {
    EXPECT_FLOAT_EQ(ClampImmortalHp(60, 100), 60);
    // The share of full health is held between 0.1 and 0.95, so 0.05 gives 10 and 0.99 gives 95.
    EXPECT_FLOAT_EQ(ClampImmortalHp(1, 100, 0.05f), 10);
    EXPECT_FLOAT_EQ(ClampImmortalHp(1, 100, 0.99f), 95);

    Core::ChampionStats stats({.MaxHp = 100.0f, .Armor = 0.0f});
    // 60 damage leaves 40, which is lifted to 45. 500 would kill him, and he comes back at full
    // health.
    for (const auto& [damage, health] : {std::pair{60.0f, 45.0f}, {500.0f, 100.0f}}) {
        Core::ZarnCombatLogic logic(stats);
        logic.TryTakeDamage(damage, false);
        EnsureImmortalZarn(logic);
        EXPECT_FLOAT_EQ(logic.CurrentHp(), health);
        EXPECT_FALSE(logic.IsDead());
    }
}

class ShowcaseSpawning : public testing::Test {
protected:
    // The order matters: the horde is built from the map, and the spawner from all three.
    Core::ArenaMapData Map;
    Core::HordeSimulationCore Horde{Map};
    Random Dice{7};
    ShowcaseSpawner Spawner{Horde, Map, Dice};
};

TEST_F(ShowcaseSpawning, TopsTheCrowdUpAtItsOwnPace) {
    Spawner.SpawnWave1Pack(7, {});
    // The first tick fills the pack of 7 up to 12 at once, and two more come between 0.8 s and 0.9
    // s. The later pack of 9 would make 23 but stops at 16.
    for (const auto& [dt, alive] : {std::pair{0.0f, 12}, {0.8f, 12}, {0.1f, 14}, {1.7f, 14}}) {
        Spawner.Tick(dt, {});
        EXPECT_EQ(Horde.ActiveCount(), alive);
    }
    Spawner.SpawnWave1Pack(9, {});
    EXPECT_EQ(Horde.ActiveCount(), 16);
}

TEST_F(ShowcaseSpawning, KeepsItsDistanceFromAChampionInACorner) {
    const Vec2 champion{26.0f, 26.0f};
    Spawner.SpawnWave1Pack(16, champion);
    for (const Core::EnemySimAgent* enemy : Horde.ActiveAgents()) {
        EXPECT_GE(Length(enemy->Position - champion), 8.0f);
    }
}

} // namespace
} // namespace Tarnwick::Game
