#pragma once

#include "base/Text.h"
#include "base/Vector.h"

namespace Tarnwick::Audio {

struct SpatialMix {
    float DistanceGain = 0.0f;
    float StereoPan = 0.0f;
};

/// Limits how often each cue may sound, and holds the gain curves of the mix.
class SfxVoiceThrottle {
public:
    explicit SfxVoiceThrottle(int maxPerWindow = 4, float windowSeconds = 0.06f)
        : _defaultMaxPerWindow(maxPerWindow), _defaultWindowSeconds(windowSeconds) {}

    /// With the constructor's window and no minimum gap.
    bool TryAcquire(std::string_view cueId, double now);
    /// Whether the cue may play now; if so, the play is counted. Ids are compared exactly.
    bool TryAcquire(std::string_view cueId, double now, int maxPerWindow, float windowSeconds, float minGapSeconds);
    /// Makes room for a cue, so that not even its first play allocates.
    void Reserve(std::string_view cueId, int maxPerWindow);
    void Reset();

    static float SliderToPerceptualGain(float slider01);
    /// Turns each new cue down by how many sound at once, itself included.
    static float ComputeDensityAttenuation(int activeSimultaneousVoices);
    /// Nothing when the source is out of earshot.
    static std::optional<SpatialMix> TryComputeSpatialMix(Vec2 sourceXZ, Vec2 listenerXZ, float maxAudibleDistance);
    /// From -80 to 0.
    static float LinearToDecibels(float linear01);

private:
    std::vector<double>& PlaysOf(std::string_view cueId);

    int _defaultMaxPerWindow;
    float _defaultWindowSeconds;
    /// Oldest first. The last play is always there: a window is only ever emptied by the play that then enters it.
    Text::Map<std::vector<double>> _plays;
};

} // namespace Tarnwick::Audio
