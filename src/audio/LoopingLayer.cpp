#include "audio/LoopingLayer.h"

#include "audio/MixLevels.h"

namespace Tarnwick::Audio {
namespace {

constexpr float InaudibleLevel = 0.0015f;

} // namespace

LoopingLayer::LoopingLayer(Engine::Mixer& mixer, ClipRef clip) : _source(mixer) {
    _source.SetClip(std::move(clip));
    _source.SetLoop(true);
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
