#include "audio/ClipPreloader.h"

#include "engine/sound/AudioClip.h"
#include "skins/SkinAudioProfileSO.h"

namespace Tarnwick::Audio {

void ClipPreloader::Add(const ClipPools& pools) {
    for (const auto& [key, clips] : pools.All()) {
        Add(clips);
    }
}

void ClipPreloader::Add(const Core::Skins::SkinAudioProfileSO& profile) {
    for (const auto& line : profile.VoiceOverrides) {
        Add(line.Clips);
    }
    for (const auto& cue : profile.SfxOverrides) {
        Add(cue.Clips);
    }
}

void ClipPreloader::Add(std::span<const ClipRef> clips) {
    _waiting.insert(_waiting.end(), clips.begin(), clips.end());
}

void ClipPreloader::Tick() {
    while (!_waiting.empty()) {
        const ClipRef clip = _waiting.back().lock();
        _waiting.pop_back();
        if (clip && clip->AwaitsDecoding()) {
            clip->Samples();
            return;
        }
    }
}

} // namespace Tarnwick::Audio
