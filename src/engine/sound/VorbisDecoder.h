#pragma once

#include "engine/sound/AudioClip.h"

#include <optional>
#include <span>
#include <vector>

struct stb_vorbis;

namespace Tarnwick::Engine {

/// Decodes an Ogg Vorbis file held in memory. Only construction and destruction touch the heap.
class VorbisDecoder {
public:
    /// Checks that every page is whole, and reads the format from the first and last, which is far cheaper than
    /// opening a decoder. Empty for a damaged file.
    static std::optional<AudioClip::Format> PeekFormat(std::span<const std::byte> ogg);

    /// `ogg` must outlive the decoder.
    VorbisDecoder(std::span<const std::byte> ogg, int channels);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    /// Fills `samples` with the next interleaved frames; with silence where the file has ended or is damaged.
    void Decode(std::span<float> samples);
    void Rewind();

private:
    std::vector<char> _arena; ///< Every byte that the decoder uses.
    stb_vorbis* _vorbis = nullptr;
    int _channels;
};

} // namespace Tarnwick::Engine
