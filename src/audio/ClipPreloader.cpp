/*
 * Feeds clips one by one to a decoding thread and gives each its samples on the ticking thread.
 * The mutex guards the job alone; the waiting list belongs to the ticking thread.
 */
#include "audio/ClipPreloader.h"

#include "engine/sound/AudioClip.h"
#include "skins/SkinAudioProfileSO.h"

namespace Tarnwick::Audio {

ClipPreloader::ClipPreloader() : _decoder([this](const std::stop_token& stop) { Decode(stop); }) {}

ClipPreloader::~ClipPreloader() = default;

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
    const std::scoped_lock lock(_mutex);
    if (_job) {
        if (!_job->IsDecoded) {
            return;
        }
        _job->Clip->AdoptSamples(std::move(_job->Samples));
        _job.reset();
    }
    while (!_waiting.empty()) {
        // The list holds weak references, so a clip freed meanwhile comes back null and is
        // skipped, as is one already decoded.
        ClipRef clip = _waiting.back().lock();
        _waiting.pop_back();
        if (clip && clip->AwaitsDecoding()) {
            _job = Job{.Clip = std::move(clip)};
            _handedOver.notify_one();
            return;
        }
    }
}

void ClipPreloader::Decode(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop request ends the loop once no undecoded job is left.
    while (_handedOver.wait(lock, stop, [this] { return _job && !_job->IsDecoded; })) {
        // The tick leaves the job alone until it is decoded.
        const Engine::AudioClip& clip = *_job->Clip;
        // Decoding runs unlocked, so that a tick meanwhile finds the job unfinished and returns at
        // once instead of waiting.
        lock.unlock();
        std::vector<float> samples = clip.DecodeSamples();
        lock.lock();
        _job->Samples = std::move(samples);
        _job->IsDecoded = true;
    }
}

} // namespace Tarnwick::Audio
