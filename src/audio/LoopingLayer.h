#pragma once

#include "audio/AudioLibrary.h"
#include "engine/sound/AudioSource.h"

namespace Tarnwick::Audio {

/// A loop that runs while it can be heard and otherwise waits where it was, costing nothing.
class LoopingLayer {
public:
    /// Silent without a clip.
    LoopingLayer(Engine::Mixer& mixer, ClipRef clip);

    void SetLevel(float level);

private:
    Engine::AudioSource _source;
};

} // namespace Tarnwick::Audio
