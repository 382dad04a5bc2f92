/*
 * Chooses a clip by remembering, under each sound's key, the index played last and stepping past
 * it on a repeat.
 */
#include "audio/VariantPicker.h"

namespace Tarnwick::Audio {

const ClipRef& VariantPicker::Pick(std::string_view key, std::span<const ClipRef> variants) {
    const auto count = static_cast<int>(variants.size());
    if (count < 2) {
        return variants.front();
    }
    int index = _random.NextInt(count);
    int& last = LastIndexOf(key);
    if (index == last) {
        // The offset runs from 1 to count - 1, so it cannot come full circle. With 3 clips and
        // clip 1 just played, drawing 1 again moves on to 2 or 0.
        index = (index + 1 + _random.NextInt(count - 1)) % count;
    }
    last = index;
    return variants[static_cast<std::size_t>(index)];
}

void VariantPicker::Reserve(const ClipPools& sounds) {
    for (const auto& [key, variants] : sounds.All()) {
        _lastIndex.emplace(key, NeverPicked);
    }
}

void VariantPicker::Forget() {
    for (auto& [key, last] : _lastIndex) {
        last = NeverPicked;
    }
}

int& VariantPicker::LastIndexOf(std::string_view key) {
    const auto known = _lastIndex.find(key);
    return (known != _lastIndex.end() ? known : _lastIndex.emplace(key, NeverPicked).first)->second;
}

} // namespace Tarnwick::Audio
