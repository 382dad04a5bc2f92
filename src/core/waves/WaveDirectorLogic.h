#pragma once

#include "base/Random.h"
#include "base/Signal.h"
#include "core/waves/WaveCurveTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Tarnwick::Core {

enum class WavePhase { Idle, Fighting, Intermission, VictoryMilestone };

/// The state machine of a run's waves. It decides when enemies come; its owner creates them.
class WaveDirectorLogic {
public:
    static constexpr float IntermissionDuration = 12.5f;
    static constexpr float SurgeBurstDuration = 5.5f;
    static constexpr float SurgeBreatherDuration = 2.2f;
    static constexpr int VictoryWave = 20;
    static constexpr std::array ChampionMiniBossRoster{
        EnemyArchetypeId::MiniBossOrmivaneYshTarra, EnemyArchetypeId::MiniBossCorvessa,
        EnemyArchetypeId::MiniBossOthMarrek,        EnemyArchetypeId::MiniBossHaldrune,
        EnemyArchetypeId::MiniBossDrevik,
    };

    /// Asks for one enemy: ActiveWaveBossArchetype() when `isBoss`, else a plain one drawn from ActiveSpec().
    using SpawnCallback = std::function<void(bool isBoss)>;

    /// The seed orders the mini-bosses.
    explicit WaveDirectorLogic(std::uint64_t bossSeed = 0) : _bossRandom(bossSeed) {}

    /// The wave in progress or just cleared; 0 before the first.
    int CurrentWave() const { return _activeSpec.WaveNumber; }
    WavePhase Phase() const { return _phase; }
    const WaveSpec& ActiveSpec() const { return _activeSpec; }
    int RemainingToSpawn() const { return _remainingToSpawn; }
    bool BossPending() const { return _bossPending; }
    EnemyArchetypeId ActiveWaveBossArchetype() const { return _activeWaveBoss; }
    float IntermissionRemaining() const { return _intermissionRemaining; }
    bool EndlessUnlocked() const { return _endlessUnlocked; }
    bool IsInAssaultSurge() const { return _surgeClock < SurgeBurstDuration; }

    void SetBossSeed(std::uint64_t seed);
    /// Begins wave 1 from any phase. Clearing the field is the owner's job.
    void StartRun();
    /// A wave's boss ignores `maxSimultaneous`; plain enemies wait for room.
    void Tick(float dt, int activeEnemies, int maxSimultaneous, const SpawnCallback& spawn);
    /// Does nothing outside an intermission.
    void SkipIntermission();
    /// Does nothing unless the run waits at the victory milestone.
    void ContinueEndless();
    void JumpToWaveForTest(int wave) { BeginWave(wave); }
    /// For a mini-boss wave this takes one out of the bag: all five are met before any comes again.
    EnemyArchetypeId PickBossForWave(const WaveSpec& spec);

    Signal<const WaveSpec&> OnWaveStarted;
    /// Raised while the phase is still Fighting.
    Signal<int> OnWaveCleared;
    /// Follows OnWaveCleared for wave 20, once in a run.
    Signal<> OnWave20Victory;

private:
    void BeginWave(int wave);
    void TickFighting(float dt, int activeEnemies, int maxSimultaneous, const SpawnCallback& spawn);
    float CurrentSpawnInterval() const;
    void NotifyAllWaveEnemiesCleared();
    EnemyArchetypeId DrawNextChampionMiniBoss();

    WavePhase _phase = WavePhase::Idle;
    WaveSpec _activeSpec;
    int _remainingToSpawn = 0;
    bool _bossPending = false;
    EnemyArchetypeId _activeWaveBoss = EnemyArchetypeId::BossElementalDragon;
    float _intermissionRemaining = 0.0f;
    bool _endlessUnlocked = false;
    float _spawnTimer = 0.0f;
    float _surgeClock = 0.0f;
    Random _bossRandom;
    std::vector<EnemyArchetypeId> _championBag;
};

} // namespace Tarnwick::Core
