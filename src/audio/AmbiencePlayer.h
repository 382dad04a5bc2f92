#pragma once

#include "audio/LoopingLayer.h"
#include "audio/MixLevels.h"

#include <deque>

namespace Tarnwick::Audio {

/// Each 0..1.
struct AmbienceWeights {
    float Night = 0.0f;
    float Rain = 0.0f;
    float Storm = 0.0f;
    float Wind = 0.0f;
    float River = 0.0f;
};

/// The arena's six loops, mixed from the hour, the weather and the nearness of the river.
class AmbiencePlayer {
public:
    AmbiencePlayer(Engine::Mixer& mixer, const AudioLibrary& library, const MixLevels& levels);

    void SetTargets(const AmbienceWeights& targets) { _targets = targets; }
    void Tick(float unscaledDt);
    /// Nature makes room for the arena's music, when there is any.
    void RefreshVolumes(bool hasArenaMusic);

private:
    const MixLevels& _levels;
    std::deque<LoopingLayer> _layers;
    AmbienceWeights _targets;
    AmbienceWeights _current;
};

} // namespace Tarnwick::Audio
