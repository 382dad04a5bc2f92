#include "audio/LoopingLayer.h"

#include "audio/MixLevels.h"

namespace Tarnwick::Audio {
namespace {

constexpr float InaudibleLevel = 0.0015f;

} // namespace

LoopingLayer::LoopingLayer(Engine::Mixer& mixer, ClipRef clip) : _source(mixer) {
    _source.SetClip(std::move(clip));
    _source.SetLoop(true);
    // Started and held at once, so that its stream is opened now rather than when the weather turns mid-fight.
    _source.SetVolume(0.0f);
    _source.Play();
    _source.Pause();
}

void LoopingLayer::SetLevel(float level) {
    if (level <= InaudibleLevel) {
        _source.Pause();
        return;
    }
    _source.SetVolume(std::min(level, OutputCeiling));
    if (!_source.IsPlaying()) {
        _source.Play();
    }
}

} // namespace Tarnwick::Audio
