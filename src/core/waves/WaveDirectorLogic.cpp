/*
 * Runs the waves as a state machine driven by Tick: a fight asks for the wave's boss, then for its
 * plain enemies on a timer, and when none are left to come or alive, an intermission counts down
 * to the next wave. BeginWave is the one way into a fight and NotifyAllWaveEnemiesCleared the one
 * way out. Wave 20 leads to a milestone that waits for ContinueEndless, unless endless play is
 * already unlocked.
 */
#include "core/waves/WaveDirectorLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarnwick::Core {

namespace {
constexpr float FirstSpawnDelay = 0.2f;
constexpr float MinSpawnInterval = 0.05f;
constexpr float SurgeIntervalFactor = 0.62f;
constexpr float BreatherIntervalFactor = 1.8f;
} // namespace

void WaveDirectorLogic::SetBossSeed(std::uint64_t seed) {
    _bossRandom.Reseed(seed);
    // Leftovers in the bag would still come in the order of the former seed.
    _championBag.clear();
}

void WaveDirectorLogic::StartRun() {
    _endlessUnlocked = false;
    // Emptied before BeginWave, which may draw from it. The generator is not reseeded here, so a
    // repeatable order needs SetBossSeed first.
    _championBag.clear();
    BeginWave(1);
}

void WaveDirectorLogic::Tick(float dt, int activeEnemies, int maxSimultaneous, const SpawnCallback& spawn) {
    if (_phase == WavePhase::Fighting) {
        TickFighting(dt, activeEnemies, maxSimultaneous, spawn);
    } else if (_phase == WavePhase::Intermission) {
        _intermissionRemaining -= dt;
        if (_intermissionRemaining <= 0.0f) {
            BeginWave(CurrentWave() + 1);
        }
    }
}

void WaveDirectorLogic::SkipIntermission() {
    if (_phase == WavePhase::Intermission) {
        BeginWave(CurrentWave() + 1);
    }
}

void WaveDirectorLogic::ContinueEndless() {
    if (_phase == WavePhase::VictoryMilestone) {
        _endlessUnlocked = true;
        BeginWave(CurrentWave() + 1);
    }
}

EnemyArchetypeId WaveDirectorLogic::PickBossForWave(const WaveSpec& spec) {
    if (spec.HasBoss) {
        return spec.EpicBossArchetype;
    }
    return spec.HasMiniBoss ? DrawNextChampionMiniBoss() : EnemyArchetypeId::BossElementalDragon;
}

void WaveDirectorLogic::BeginWave(int wave) {
    // Handlers are shown this copy, since one of them may begin another wave.
    const WaveSpec spec = WaveCurveTable::GetWave(wave);
    _activeSpec = spec;
    _remainingToSpawn = spec.TotalEnemies;
    _bossPending = spec.HasBoss || spec.HasMiniBoss;
    if (_bossPending) {
        _activeWaveBoss = PickBossForWave(spec);
    }
    _phase = WavePhase::Fighting;
    _spawnTimer = FirstSpawnDelay;
    _surgeClock = 0.0f;
    // Raised last, so that handlers find the new wave's state complete.
    OnWaveStarted.Raise(spec);
}

void WaveDirectorLogic::TickFighting(float dt, int activeEnemies, int maxSimultaneous, const SpawnCallback& spawn) {
    // One cycle lasts 7.7 s: a surge up to 5.5, then a breather. From 7.6 a step of 0.2 wraps to
    // 0.1.
    _surgeClock = std::fmod(_surgeClock + dt, SurgeBurstDuration + SurgeBreatherDuration);
    // The flag falls before the call, so a boss made pending by a wave begun inside the callback
    // is not lost.
    if (std::exchange(_bossPending, false)) {
        spawn(true);
    }

    const auto canSpawn = [&] { return _remainingToSpawn > 0 && activeEnemies < maxSimultaneous; };
    if (canSpawn()) {
        _spawnTimer -= dt;
        while (_spawnTimer <= 0.0f && canSpawn()) {
            --_remainingToSpawn;
            spawn(false);
            // Adding to the timer keeps the overshoot, so a long step spawns several at the right
            // rate. While the field is full the timer stands still and no backlog builds up.
            _spawnTimer += CurrentSpawnInterval();
            ++activeEnemies;
        }
    } else if (_remainingToSpawn <= 0 && activeEnemies <= 0 && !_bossPending) {
        NotifyAllWaveEnemiesCleared();
    }
}

float WaveDirectorLogic::CurrentSpawnInterval() const {
    // A SpawnInterval of 1 s becomes 0.62 s in a surge and 1.8 s in a breather. Without the floor,
    // an interval of 0 would let the loop in TickFighting fill the field in one tick.
    return std::max(MinSpawnInterval,
                    _activeSpec.SpawnInterval * (IsInAssaultSurge() ? SurgeIntervalFactor : BreatherIntervalFactor));
}

void WaveDirectorLogic::NotifyAllWaveEnemiesCleared() {
    if (_phase != WavePhase::Fighting) {
        return;
    }
    _remainingToSpawn = 0;
    _bossPending = false;
    OnWaveCleared.Raise(CurrentWave());
    if (CurrentWave() == VictoryWave && !_endlessUnlocked) {
        _phase = WavePhase::VictoryMilestone;
        // The phase is already set, so a handler may call ContinueEndless at once.
        OnWave20Victory.Raise();
    } else {
        _phase = WavePhase::Intermission;
        _intermissionRemaining = IntermissionDuration;
    }
}

EnemyArchetypeId WaveDirectorLogic::DrawNextChampionMiniBoss() {
    if (_championBag.empty()) {
        _championBag.assign(ChampionMiniBossRoster.begin(), ChampionMiniBossRoster.end());
        // Shuffles from the back, swapping each place with one at or before it. A fresh bag may
        // start with the kind that ended the last one.
        for (std::size_t last = _championBag.size() - 1; last > 0; --last) {
            const auto other = static_cast<std::size_t>(_bossRandom.NextInt(static_cast<int>(last) + 1));
            std::swap(_championBag[last], _championBag[other]);
        }
    }
    const EnemyArchetypeId drawn = _championBag.back();
    _championBag.pop_back();
    return drawn;
}

} // namespace Tarnwick::Core
