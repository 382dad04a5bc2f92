#pragma once

#include "audio/AudioLibrary.h"

#include <memory>
#include <vector>

namespace Tarnwick::Audio {

/// Decodes short clips before their first use, so that neither start-up nor a fight has to wait for them.
class ClipPreloader {
public:
    /// What is added last is decoded first. Waiting here does not keep a clip alive.
    void Add(const ClipPools& pools);
    void Add(const Core::Skins::SkinAudioProfileSO& profile);

    /// Decodes one clip, if any is waiting.
    void Tick();

private:
    void Add(std::span<const ClipRef> clips);

    std::vector<std::weak_ptr<const Engine::AudioClip>> _waiting;
};

} // namespace Tarnwick::Audio
