/*
 * Works out a wave's strength and make-up from its number alone, and picks the kind of an enemy to
 * spawn. GetWave fills a WaveSpec from a tuned curve up to wave 20 and an exponential one after
 * it, then adds elites, bosses and the kinds allowed. PickWeightedArchetype draws from that spec,
 * leaving out the kinds that IsCapped reports as full.
 */
#include "core/waves/WaveCurveTable.h"

#include "base/Math.h"
#include "base/Random.h"
#include "core/horde/EnemyArchetypeDefinition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tarnwick::Core::WaveCurveTable {

namespace {

using enum EnemyArchetypeId;

/// A kind joins the waves at its base weight, and gains its growth over the next ten.
struct RosterEntry {
    EnemyArchetypeId Kind;
    int FirstWave;
    float BaseWeight;
    float Growth;
};

constexpr float WavesToFullWeight = 10.0f;
constexpr RosterEntry Roster[] = {
    {MeleeMinion, 1, 1.0f, 0.0f},     {VoidSkitterer, 2, 0.18f, 0.18f},     {CasterMinion, 3, 0.2f, 0.24f},
    {SkelvarWolf, 4, 0.16f, 0.16f},   {BrokkaSplitter, 5, 0.14f, 0.12f},    {ToxicWobbrel, 7, 0.1f, 0.1f},
    {SiegeCannon, 9, 0.1f, 0.12f},    {SuperMinionMecha, 11, 0.09f, 0.11f}, {QuarnGolem, 14, 0.08f, 0.08f},
    {RedKelmorrow, 14, 0.08f, 0.08f},
};

constexpr int LastTunedWave = 20;
constexpr int FirstEliteWave = 10;
constexpr int WavesPerBoss = 10;
constexpr std::array BossRotation{BossElementalDragon, BossBaronGrummoth, QuarnQuellionBoss};

void SetTunedStrength(WaveSpec& spec) {
    const auto wave = static_cast<float>(spec.WaveNumber);
    // 0 at wave 1, which gives 38 enemies and both multipliers at 1.
    const float past = wave - 1.0f;
    spec.TotalEnemies = RoundToInt(2.0f * std::pow(past, 1.18f) + 13.0f * wave + 25.0f);
    spec.HpMultiplier = 1.0f + 0.105f * past + 0.022f * std::pow(past, 1.38f);
    spec.DamageMultiplier = 1.0f + 0.055f * past + 0.007f * std::pow(past, 1.2f);
}

/// Grows exponentially from where the tuned curve ends, so that every endless run does end.
void SetEndlessStrength(WaveSpec& spec) {
    // Far past anything survivable, and low enough that health and damage scaled by it stay finite.
    constexpr float MaxMultiplier = 1e30f;
    // The starting values below are the tuned curve's at wave 20, so a change to that curve must
    // be carried over here, or strength jumps at wave 21.
    const auto past = static_cast<float>(spec.WaveNumber - LastTunedWave);
    spec.TotalEnemies = RoundToInt(350.0f + 32.0f * past);
    spec.HpMultiplier = std::min(MaxMultiplier, 4.2746835f * std::pow(1.13f, past));
    spec.DamageMultiplier = std::min(MaxMultiplier, 2.284664f * std::pow(1.1f, past));
}

bool IsMiniBossWave(int wave) {
    const int place = wave % WavesPerBoss;
    // Waves 5, 15, 25 and so on, joined after the first ten by 12, 16, 22, 26 and their like.
    return place == 5 || (wave > WavesPerBoss && (place == 2 || place == 6));
}

} // namespace

WaveSpec GetWave(int wave) {
    wave = std::max(1, wave);
    WaveSpec spec;
    spec.WaveNumber = wave;
    // Shrinks from 0.5 to its floor of 0.1 at wave 21.
    spec.SpawnInterval = std::max(0.1f, 0.5f - 0.02f * static_cast<float>(wave - 1));
    if (wave <= LastTunedWave) {
        SetTunedStrength(spec);
    } else {
        SetEndlessStrength(spec);
    }
    if (wave >= FirstEliteWave) {
        // 0.05 at wave 10, and held at 0.36 from wave 25.
        spec.EliteChance = std::min(static_cast<float>(wave - FirstEliteWave) * 0.022f + 0.05f, 0.36f);
    }

    spec.HasMiniBoss = IsMiniBossWave(wave);
    spec.HasBoss = wave % WavesPerBoss == 0;
    if (spec.HasBoss) {
        // Wave 10 takes the first boss, 30 the third, and 40 the first again.
        spec.EpicBossArchetype = BossRotation[static_cast<std::size_t>(wave / WavesPerBoss - 1) % BossRotation.size()];
    }

    for (const auto& [kind, firstWave, baseWeight, growth] : Roster) {
        if (wave >= firstWave) {
            // The two lists run in parallel, so both must grow together. VoidSkitterer weighs 0.18
            // at wave 2, 0.27 at wave 7 and 0.36 from wave 12.
            spec.AllowedArchetypes.push_back(kind);
            spec.ArchetypeWeights.push_back(baseWeight +
                                            growth * Clamp01(static_cast<float>(wave - firstWave) / WavesToFullWeight));
        }
    }
    return spec;
}

EnemyArchetypeId PickWeightedArchetype(const WaveSpec& spec, Random& random, const ActiveCountLookup& activeCount) {
    const auto& kinds = spec.AllowedArchetypes;
    float total = 0.0f;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        total += IsCapped(kinds[index], activeCount) ? 0.0f : spec.ArchetypeWeights[index];
    }

    if (total > 1e-4f) {
        const auto target = static_cast<float>(random.NextDouble() * total);
        float sum = 0.0f;
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            // Must skip what the first pass skipped, or the sums no longer match the total. With
            // weights 1 and 0.18, a target of 1.05 passes the first kind and lands on the second.
            if (IsCapped(kinds[index], activeCount)) {
                continue;
            }
            sum += spec.ArchetypeWeights[index];
            if (target <= sum) {
                return kinds[index];
            }
        }
    }
    // Reached when every kind is capped or none is allowed; the first kind is then returned
    // despite its cap.
    return kinds.empty() ? MeleeMinion : kinds.front();
}

bool IsCapped(EnemyArchetypeId archetype, const ActiveCountLookup& activeCount) {
    const int cap = EnemyArchetypeDefinition::CreatePreset(archetype).MaxConcurrentCap;
    // An empty lookup, or a cap of 0 or less, means no limit.
    return activeCount && cap > 0 && activeCount(archetype) >= cap;
}

} // namespace Tarnwick::Core::WaveCurveTable
