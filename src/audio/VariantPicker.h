#pragma once

#include "audio/AudioLibrary.h"
#include "base/Random.h"

namespace Tarnwick::Audio {

/// Picks among a sound's variants at random, but never the same one twice running.
class VariantPicker {
public:
    explicit VariantPicker(Random& random) : _random(random) {}

    /// `variants` must not be empty.
    const ClipRef& Pick(std::string_view key, std::span<const ClipRef> variants);
    /// Makes room for these sounds, so that not even their first pick allocates.
    void Reserve(const ClipPools& sounds);
    void Forget();

private:
    static constexpr int NeverPicked = -1;

    int& LastIndexOf(std::string_view key);

    Random& _random;
    Text::MapIgnoreCase<int> _lastIndex;
};

} // namespace Tarnwick::Audio
