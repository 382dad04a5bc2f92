#pragma once

#include "skins/SkinAudioProfileSO.h"

#include <string>

namespace Tarnwick::Audio {

using Core::Skins::ClipRef;

/// What was last heard. A fallback is a clip that the bound skin took from the baseline or the stock lines.
struct PlayHistory {
    /// The recall's sounds count as cues too.
    std::string LastPlayedSfxCue;
    ClipRef LastPlayedSfxClip;
    bool LastSfxUsedFallback = false;
    int TotalSfxPlayedCount = 0;

    Core::Skins::ZarnVoiceEvent LastPlayedVoiceEvent = Core::Skins::ZarnVoiceEvent::Select;
    ClipRef LastPlayedVoiceClip;
    bool LastVoiceUsedFallback = false;
    int TotalVoicePlayedCount = 0;

    ClipRef LastRecallSfxClip;
    bool LastRecallUsedFallback = false;

    void RecordSfx(std::string_view cueId, const ClipRef& clip, bool usedFallback) {
        LastPlayedSfxCue = cueId;
        LastPlayedSfxClip = clip;
        LastSfxUsedFallback = usedFallback;
        ++TotalSfxPlayedCount;
    }
};

} // namespace Tarnwick::Audio
