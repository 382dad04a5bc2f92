/*
 * Joins a boss and a moment into a key such as "boss_drevik_spell", picks a clip from that pool
 * and plays it on the one source all bosses share, so a new line replaces the last. A boss without
 * a name or a key without clips returns false and leaves the source alone.
 */
#include "audio/BossVoice.h"

#include <fmt/format.h>

#include <iterator>

namespace Tarnwick::Audio {
namespace {

using Core::EnemyArchetypeId;

constexpr float BossVoiceRelativeGain = 0.64f;
constexpr double SpellSpacingSeconds = 7.0;

std::string_view VoiceName(EnemyArchetypeId bossId) {
    switch (bossId) {
    case EnemyArchetypeId::MiniBossOrmivaneYshTarra: return "yshtarra";
    case EnemyArchetypeId::MiniBossCorvessa: return "corvessa";
    case EnemyArchetypeId::MiniBossOthMarrek: return "othmarrek";
    case EnemyArchetypeId::MiniBossHaldrune: return "haldrune";
    case EnemyArchetypeId::MiniBossDrevik: return "drevik";
    default: return {};
    }
}

std::string_view MomentName(BossVoiceCue cue) {
    switch (cue) {
    case BossVoiceCue::Spawn: return "spawn";
    case BossVoiceCue::Death: return "death";
    case BossVoiceCue::Spell: break;
    }
    return "spell";
}

} // namespace

bool BossVoice::TryPlay(EnemyArchetypeId bossId, BossVoiceCue cue, bool championSpeaks, double now) {
    const std::string_view name = VoiceName(bossId);
    const bool isSpell = cue == BossVoiceCue::Spell;
    // Only spells are held back. After a spell line at 10.0 seconds the next can come at 17.0, and
    // not while the champion or a boss is speaking.
    if (name.empty() ||
        (isSpell && (championSpeaks || _source.IsPlaying() || now - _lastSpellTime < SpellSpacingSeconds))) {
        return false;
    }
    // The key is a view into this buffer, which has to live until the pick is done.
    fmt::memory_buffer keyOnStack;
    fmt::format_to(std::back_inserter(keyOnStack), "boss_{}_{}", name, MomentName(cue));
    const std::string_view key(keyOnStack.data(), keyOnStack.size());
    const auto clips = _lines.Find(key);
    if (clips.empty()) {
        return false;
    }

    _source.SetClip(_variants.Pick(key, clips));
    RefreshVolume();
    _source.Play();
    // Spawn and death lines do not start the spacing, though a spell still waits for them to
    // finish.
    if (isSpell) {
        _lastSpellTime = now;
    }
    return true;
}

void BossVoice::ResetForNewRun() {
    _source.Stop();
    _lastSpellTime = LongAgo;
}

void BossVoice::RefreshVolume() {
    _source.SetVolume(_levels.VoiceGain() * ZarnVoiceGainCeiling * BossVoiceRelativeGain * _levels.BossDuck());
}

} // namespace Tarnwick::Audio
