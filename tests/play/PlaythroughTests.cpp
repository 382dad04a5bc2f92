/*
 * Plays whole runs from the menu by input alone, while checking that everybody stands where they
 * may and that the waves keep moving. A WatchedRun walks into the arena while it is being
 * constructed. PlayToWave and PlayToDeath then repeat PlayFrame, which lets the scripted player
 * act, folds the state of the game into StateHash and reports the first bad position as a failure.
 * The tests compare the live run with the save files it leaves on disk, or the hashes of several
 * runs with each other.
 */
#include "base/Files.h"
#include "base/Noise.h"
#include "engine/canvas/UiSystem.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlayer.h"

#include <gmock/gmock.h>

#include <bit>
#include <set>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using testing::IsEmpty;

/// A run that starts at the menu, is played through input alone and is watched on every frame.
class WatchedRun {
public:
    explicit WatchedRun(std::uint32_t seed = 1) : Game({.Assets = Testing::AssetSource::Game, .Seed = seed}) {}

    /// What the run had come to when the wave-20 victory recorded it.
    struct Victory {
        // Taken while the victory summary is open, because the run goes on and the save is written
        // again at the death.
        int Kills = 0;
        float Seconds = 0.0f;
        Json Stats;
    };

    /// False when a wave stalls or somebody is where nobody can be. The victory is noted and played past.
    testing::AssertionResult PlayToWave(int wave) {
        const Core::WaveDirectorLogic& waves = Director.Stage().Enemies.Waves();
        for (int framesInWave = 0; waves.CurrentWave() < wave; ++framesInWave) {
            const int before = waves.CurrentWave();
            // KeepAlive holds off the champion's fall in this loop, so an open summary is taken
            // for the victory. A death would open the same one.
            if (Director.Screens().PauseAndSummary.IsSummaryOpen()) {
                AtVictory = {Director.Progress().TotalKills, Director.Progress().Elapsed, ReadSave("stats.json")};
                // Press throws when its wording isn't on show, so the summary gets a frame before
                // its button is looked for.
                Game.RunFrames();
                Press("CONTINUE ENDLESS (WAVE 21+)");
            }
            _player.KeepAlive();
            if (testing::AssertionResult sound = PlayFrame(); !sound) {
                return sound;
            }
            // A frame that changes the wave sets the count back, so the limit holds for each wave
            // and not for the whole run.
            framesInWave = waves.CurrentWave() == before ? framesInWave : 0;
            if (framesInWave > FramesForOneWave) {
                return testing::AssertionFailure()
                       << "wave " << before << " stalled with " << Director.Stage().Enemies.Sim().ActiveCount()
                       << " enemies about" << (Director.Stage().TimeController.IsPaused() ? ", paused" : "");
            }
        }
        return testing::AssertionSuccess();
    }

    /// Fights on unaided until the champion falls.
    testing::AssertionResult PlayToDeath() {
        // KeepAlive is not called from here on, so the champion can fall, and the summary that
        // opens then ends the loop.
        _player.LetGo();
        for (int frame = 0; !Director.Screens().PauseAndSummary.IsSummaryOpen(); ++frame) {
            if (testing::AssertionResult sound = PlayFrame(); !sound) {
                return sound;
            }
            if (frame > FramesForOneWave) {
                return testing::AssertionFailure()
                       << "the champion outlived wave " << Director.Stage().Enemies.Waves().CurrentWave();
            }
        }
        return testing::AssertionSuccess();
    }

    /// Nothing was missing and nothing was worth a warning.
    void ExpectClean() const {
        EXPECT_THAT(Game.GetAssets().MissingPaths(), IsEmpty());
        EXPECT_THAT(Log.Problems(), IsEmpty());
    }

    // A file that can't be read or parsed gives an empty Json instead of an error, so it is the
    // caller's comparison with an expected value that fails.
    Json ReadSave(const char* file) {
        const std::filesystem::path saves = Game.Services().SkinProgression.SavePath().parent_path();
        const Result<std::string> text = Files::Read(saves / file);
        Result<Json> json = Json::Parse(text ? *text : "");
        return json ? *json : Json{};
    }

    /// Declared first, so that it hears the game from its start.
    Testing::LogCapture Log;
    Testing::TestGame Game;
    // WalkIn runs in the middle of construction. It may use Log and Game, which stand above, but
    // nothing declared below, such as StateHash or _player.
    ArenaGameDirector& Director = WalkIn();
    std::set<EnemyArchetypeId> KindsMet;
    std::optional<Victory> AtVictory;
    /// Of the wave, the gold, the chance and every position and health, in every frame.
    std::uint32_t StateHash = 0;

private:
    // This is 36000 frames, ten minutes at 60 frames a second. PlayToWave grants it to each wave,
    // PlayToDeath to all that is left of the run.
    static constexpr int FramesForOneWave = 60 * 60 * 10;

    /// Turns on VSync in the settings on the way from the menu to the arena.
    ArenaGameDirector& WalkIn() {
        Game.LoadMenu();
        for (const char* control : {"Menu_SETTINGS", "Toggle_VSync", "ApplySettingsBtn"}) {
            PressNamed(control);
        }
        Game.Tap(Engine::Key::Escape);
        Game.RunSeconds(0.5f);
        PressNamed("Menu_PLAY");
        if (!Game.RunUntil([this] { return Game.GetScene().Name() == ArenaScene; }, 2.0f)) {
            // Director is a reference and needs an arena to refer to, and a constructor can't
            // return an AssertionResult, so a failed walk throws and fails the test that way.
            throw std::runtime_error("PLAY did not lead to the arena");
        }
        return *Game.GetScene().FindComponent<ArenaGameDirector>();
    }

    void PressNamed(std::string_view name) {
        const Engine::UiNode* node = Game.GetContext().Ui.Screen().Find(name);
        // Find can return a node that is hidden, and a click on its place would land on something
        // else.
        if (node == nullptr || !node->IsActive()) {
            throw std::runtime_error("nothing named " + std::string(name) + " is on show");
        }
        Game.Click(node->ScreenRect().Center());
        Game.RunSeconds(0.5f);
    }
    // Finds a control by the text shown on it, where PressNamed goes by the node's name. It runs
    // no further frames after the click; the caller's loop does that.
    void Press(std::string_view wording) {
        const Engine::UiText* text = Testing::FindShownText(Game.GetContext().Ui.Screen(), wording);
        if (text == nullptr) {
            throw std::runtime_error("no " + std::string(wording) + " is on show");
        }
        Game.Click(text->ScreenRect().Center());
    }

    testing::AssertionResult PlayFrame() {
        _player.PlayFrame();
        const ArenaStage& stage = Director.Stage();
        // This is a copy, so drawing from it leaves the game's own sequence where it was. Runs
        // whose generators have drifted apart then differ in hash even while everything visible
        // still agrees.
        Random chance = Game.GetContext().Random;
        Mix(static_cast<float>(stage.Enemies.Waves().CurrentWave()),
            static_cast<float>(Director.Progress().Inventory.Gold()), chance.NextFloat());

        const Core::ZarnCombatLogic& logic = stage.Champion.Logic();
        const Vec2 champion = ToGround(stage.Champion.GetTransform().Position());
        Mix(champion.x, champion.y, logic.CurrentHp());
        // A dive or a leap may pass over walls, but even then the position must be finite, so a
        // NaN fails in every state.
        if (!IsOnOpenGround(champion) && !(IsFinite(champion) && (logic.IsRDiving() || logic.IsBlastLeaping()))) {
            return testing::AssertionFailure() << "the champion is at " << champion.x << ", " << champion.y;
        }
        for (const Core::EnemySimAgent* enemy : stage.Enemies.Sim().ActiveAgents()) {
            KindsMet.insert(enemy->Def.Id);
            Mix(enemy->Position.x, enemy->Position.y, enemy->Hp);
            // These enemies may be inside a wall for the moment; for the others it is a failure.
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

    // Each result goes into the next, so the order of the values counts as well as the values. The
    // bits are hashed, not rounded numbers, so the smallest drift shows. The values of one call
    // must share a type, which is why callers cast integers to float.
    void Mix(auto... values) {
        for (const float value : {values...}) {
            StateHash = HashBits(StateHash ^ std::bit_cast<std::uint32_t>(value));
        }
    }

    Testing::ScriptedPlayer _player{Game, Director};
};

TEST(PlaythroughSlow, ThirtyWavesMeetEveryEnemyAndEarnTheSkin) {
    WatchedRun run;
    // Thirty waves are over once the 31st has begun.
    ASSERT_TRUE(run.PlayToWave(31));
    ASSERT_TRUE(run.PlayToDeath());
    EXPECT_THAT(run.KindsMet, testing::SizeIs(Core::EnemyArchetypeCount)) << "with all the mini-bosses and bosses";
    run.ExpectClean();

    // The victory and the death each record the run; the best is the longer one.
    ASSERT_TRUE(run.AtVictory);
    const Json& atVictory = run.AtVictory->Stats;
    EXPECT_EQ(atVictory["BestWave"].Integer(), 20);
    EXPECT_EQ(atVictory["TotalRuns"].Integer(), 1);
    EXPECT_EQ(atVictory["TotalKills"].Integer(), run.AtVictory->Kills);
    EXPECT_NEAR(atVictory["BestRunDurationSeconds"].Number().value_or(0), run.AtVictory->Seconds, 0.01);
    const RunProgress& progress = run.Director.Progress();
    const Json stats = run.ReadSave("stats.json");
    EXPECT_EQ(stats["BestWave"].Integer(), run.Director.Stage().Enemies.Waves().CurrentWave());
    EXPECT_EQ(stats["TotalRuns"].Integer(), 2);
    // Each record adds the kills of the run up to that moment. With 500 at the victory and 900 at
    // the death, the file holds 1400.
    EXPECT_EQ(stats["TotalKills"].Integer(), run.AtVictory->Kills + progress.TotalKills);
    EXPECT_NEAR(stats["BestRunDurationSeconds"].Number().value_or(0), progress.Elapsed, 0.01);

    const Json skins = run.ReadSave("skins_progression.json");
    // BestWave above is the wave he fell in, while this counts the waves he finished: a death in
    // wave 33 gives 33 there and 32 here.
    EXPECT_EQ(skins["BestSingleRunWavesCleared"].Integer(), run.Director.Stage().Enemies.Waves().CurrentWave() - 1);
    std::vector<std::string> unlocked;
    for (const Json& id : skins["UnlockedSkinIds"].Items()) {
        unlocked.emplace_back(id.String().value_or(""));
    }
    EXPECT_THAT(unlocked, testing::UnorderedElementsAre("zarn_classic", "zarn_halcyra"));

    const Json settings = run.ReadSave("settings.json");
    EXPECT_EQ(settings["VSync"].Bool(), true);
    EXPECT_TRUE(settings["QualityPreset"].Integer());
}

TEST(Playthrough, TheFirstWavesPlayCleanly) {
    WatchedRun run;
    ASSERT_TRUE(run.PlayToWave(3));
    EXPECT_GT(run.Director.Progress().Xp.Level(), 1);
    EXPECT_EQ(run.ReadSave("settings.json")["VSync"].Bool(), true) << "as set on the way in";
    run.ExpectClean();
}

TEST(PlaythroughSlow, OneSeedGivesOneRun) {
    const auto hashOf = [](std::uint32_t seed) {
        WatchedRun run(seed);
        // This is EXPECT because ASSERT returns without a value, which a lambda that returns the
        // hash doesn't allow.
        EXPECT_TRUE(run.PlayToWave(6));
        return run.StateHash;
    };
    const std::uint32_t first = hashOf(7);
    EXPECT_EQ(hashOf(7), first);
    // Without a second seed, a hash that ignored the game altogether would pass.
    EXPECT_NE(hashOf(8), first);
}

} // namespace
} // namespace Tarnwick::Game
