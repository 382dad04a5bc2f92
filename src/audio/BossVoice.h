#pragma once

#include "audio/BossVoiceCue.h"
#include "audio/MixLevels.h"
#include "audio/VariantPicker.h"
#include "core/horde/EnemyArchetypeId.h"
#include "engine/sound/AudioSource.h"

namespace Tarnwick::Audio {

/// The mini-bosses' shared voice. Arriving and dying always speak; attacks only now and then, and over nobody.
class BossVoice {
public:
    BossVoice(Engine::Mixer& mixer, const ClipPools& lines, const MixLevels& levels, VariantPicker& variants)
        : _lines(lines), _levels(levels), _variants(variants), _source(mixer) {
        _variants.Reserve(lines);
    }

    bool TryPlay(Core::EnemyArchetypeId bossId, BossVoiceCue cue, bool championSpeaks, double now);
    void ResetForNewRun();
    void RefreshVolume();

private:
    static constexpr double LongAgo = -20.0;

    const ClipPools& _lines;
    const MixLevels& _levels;
    VariantPicker& _variants;
    Engine::AudioSource _source;
    double _lastSpellTime = LongAgo;
};

} // namespace Tarnwick::Audio
