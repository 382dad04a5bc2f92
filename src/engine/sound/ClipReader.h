#pragma once

#include "engine/sound/AudioClip.h"
#include "engine/sound/VorbisDecoder.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

/// Presents a clip as an endless tape: silence before frame 0, and after the end either silence or the clip again.
/// Made and destroyed on the main thread, read on the audio thread.
class ClipReader {
public:
    /// The most frames one `Read` may ask for.
    static constexpr std::int64_t MaxReadFrames = 4096;

    ClipReader(std::shared_ptr<const AudioClip> clip, bool loop);

    const AudioClip& Clip() const { return *_clip; }
    bool Loops() const { return _loop; }

    /// Copies interleaved frames from `firstFrame` on. Reads may overlap, but `firstFrame` must never decrease.
    void Read(std::int64_t firstFrame, std::span<float> samples);

private:
    /// The frames from `frame` on that lie side by side in memory, `wanted` of them at most.
    std::span<const float> Contiguous(std::int64_t frame, std::int64_t wanted);
    void DecodeUpTo(std::int64_t endFrame);

    std::shared_ptr<const AudioClip> _clip;
    bool _loop;
    std::span<const float> _resident;

    std::optional<VorbisDecoder> _stream;
    std::vector<float> _ring; ///< The last `MaxReadFrames` frames that the stream decoded.
    std::int64_t _decodedFrames = 0;
};

} // namespace Tarnwick::Engine
