#include "audio/VariantPicker.h"

namespace Tarnwick::Audio {

const ClipRef& VariantPicker::Pick(std::string_view key, std::span<const ClipRef> variants) {
    const auto count = static_cast<int>(variants.size());
    if (count < 2) {
        return variants.front();
    }
    int index = _random.NextInt(count);
    if (const auto last = _lastIndex.find(key); last == _lastIndex.end()) {
        _lastIndex.emplace(key, index);
    } else {
        if (index == last->second) {
            index = (index + 1 + _random.NextInt(count - 1)) % count;
        }
        last->second = index;
    }
    return variants[static_cast<std::size_t>(index)];
}

} // namespace Tarnwick::Audio
