#pragma once

#include "audio/AudioLibrary.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace Tarnwick::Audio {

/// Decodes short clips before their first use, on a thread of its own, so that neither start-up nor a fight has to
/// wait for them. A clip that is played before its turn is decoded there and then, as it would be without this.
class ClipPreloader {
public:
    ClipPreloader();
    ~ClipPreloader();
    ClipPreloader(const ClipPreloader&) = delete;
    ClipPreloader& operator=(const ClipPreloader&) = delete;

    /// What is added last is decoded first. Waiting here does not keep a clip alive; being decoded does.
    void Add(const ClipPools& pools);
    void Add(const Core::Skins::SkinAudioProfileSO& profile);

    /// Gives the clip that has been decoded its samples, and hands the next waiting one to the thread.
    void Tick();

private:
    /// One clip at a time, held until the next tick after it is decoded, so that it is freed on this thread.
    struct Job {
        ClipRef Clip;
        std::vector<float> Samples;
        bool IsDecoded = false;
    };

    void Add(std::span<const ClipRef> clips);
    void Decode(const std::stop_token& stop);

    std::vector<std::weak_ptr<const Engine::AudioClip>> _waiting;
    std::mutex _mutex;
    std::condition_variable_any _handedOver;
    std::optional<Job> _job;
    /// Last, so that it is stopped and joined before what it reads goes.
    std::jthread _decoder;
};

} // namespace Tarnwick::Audio
