#include "base/Files.h"
#include "base/Noise.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlayer.h"

#include <gmock/gmock.h>

#include <bit>
#include <set>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using testing::IsEmpty;

/// A run played from the arena's start, watched on every frame.
class WatchedRun {
public:
    explicit WatchedRun(std::uint32_t seed = 1) : Game({.Assets = Testing::AssetSource::Game, .Seed = seed}) {}

    /// False when a wave stalls or somebody is where nobody can be.
    testing::AssertionResult PlayToWave(int wave) {
        constexpr int FramesForOneWave = 60 * 60 * 10;
        const Core::WaveDirectorLogic& waves = Director.Stage().Enemies.Waves();
        for (int framesInWave = 0; waves.CurrentWave() < wave; ++framesInWave) {
            const int before = waves.CurrentWave();
            if (Director.Screens().PauseAndSummary.IsSummaryOpen()) {
                Game.RunFrames();
                Game.Click(Testing::FindShownText(Director.Screens().Root, "CONTINUE ENDLESS (WAVE 21+)")
                               ->ScreenRect()
                               .Center());
            }
            _player.KeepAlive();
            _player.PlayFrame();
            if (const testing::AssertionResult sound = Inspect(); !sound) {
                return sound;
            }
            framesInWave = waves.CurrentWave() == before ? framesInWave : 0;
            if (framesInWave > FramesForOneWave) {
                return testing::AssertionFailure() << "wave " << before << " stalled";
            }
        }
        return testing::AssertionSuccess();
    }

    Testing::TestGame Game;
    ArenaGameDirector& Director = Game.LoadArena();
    std::set<EnemyArchetypeId> KindsMet;
    /// Of every position and health in every frame.
    std::uint32_t StateHash = 0;

private:
    testing::AssertionResult Inspect() {
        const ArenaStage& stage = Director.Stage();
        const Core::ZarnCombatLogic& logic = stage.Champion.Logic();
        const Vec2 champion = ToGround(stage.Champion.GetTransform().Position());
        Mix(champion, logic.CurrentHp());
        if (!IsOnOpenGround(champion) && !(IsFinite(champion) && (logic.IsRDiving() || logic.IsBlastLeaping()))) {
            return testing::AssertionFailure() << "the champion is at " << champion.x << ", " << champion.y;
        }
        for (const Core::EnemySimAgent* enemy : stage.Enemies.Sim().ActiveAgents()) {
            KindsMet.insert(enemy->Def.Id);
            Mix(enemy->Position, enemy->Hp);
            const bool crossesWalls = enemy->IsBurrowed || enemy->ActionState == Core::EnemyActionState::Leaping;
            if (!IsOnOpenGround(enemy->Position) && !(IsFinite(enemy->Position) && crossesWalls)) {
                return testing::AssertionFailure()
                       << ToString(enemy->Def.Id) << " is at " << enemy->Position.x << ", " << enemy->Position.y;
            }
        }
        return testing::AssertionSuccess();
    }

    bool IsOnOpenGround(Vec2 position) const {
        return IsFinite(position) && Director.Stage().Map->NavGrid.IsWalkableAt(position);
    }

    void Mix(Vec2 position, float health) {
        for (const float value : {position.x, position.y, health}) {
            StateHash = HashBits(StateHash ^ std::bit_cast<std::uint32_t>(value));
        }
    }

    Testing::ScriptedPlayer _player{Game, Director};
};

TEST(PlaythroughSlow, ThirtyWavesMeetEveryEnemyAndEarnTheSkin) {
    const Testing::LogCapture log;
    WatchedRun run;
    ASSERT_TRUE(run.PlayToWave(31));
    EXPECT_THAT(run.KindsMet, testing::SizeIs(Core::EnemyArchetypeCount));
    EXPECT_THAT(run.Game.GetAssets().MissingPaths(), IsEmpty());
    EXPECT_THAT(log.Problems(), IsEmpty());

    const std::filesystem::path saves = run.Game.Services().SkinProgression.SavePath().parent_path();
    const auto read = [&](const char* file) { return *Json::Parse(*Files::Read(saves / file)); };
    const Json skins = read("skins_progression.json");
    EXPECT_TRUE(read("settings.json")["QualityPreset"].Integer());
    EXPECT_EQ(read("stats.json")["BestWave"].Integer(), 20);
    EXPECT_EQ(read("stats.json")["TotalRuns"].Integer(), 1);
    EXPECT_EQ(skins["BestSingleRunWavesCleared"].Integer(), 30);
    std::vector<std::string> unlocked;
    for (const Json& id : skins["UnlockedSkinIds"].Items()) {
        unlocked.emplace_back(id.String().value_or(""));
    }
    EXPECT_THAT(unlocked, testing::UnorderedElementsAre("zarn_classic", "zarn_halcyra"));
}

TEST(Playthrough, TheFirstWavesPlayCleanly) {
    const Testing::LogCapture log;
    WatchedRun run;
    ASSERT_TRUE(run.PlayToWave(3));
    EXPECT_GT(run.Director.Progress().Xp.Level(), 1);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST(PlaythroughSlow, OneSeedGivesOneRun) {
    const auto hashOf = [](std::uint32_t seed) {
        WatchedRun run(seed);
        EXPECT_TRUE(run.PlayToWave(6));
        return run.StateHash;
    };
    const std::uint32_t first = hashOf(7);
    EXPECT_EQ(hashOf(7), first);
    EXPECT_NE(hashOf(8), first);
}

} // namespace
} // namespace Tarnwick::Game
