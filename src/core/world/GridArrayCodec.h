#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Packs the large arrays of a grid into strings that fit in JSON and are quick to read.
///
/// The string is base64 over a series of runs. Each run starts with a byte n: below 128, n + 1 elements follow; from
/// 128 on, one element follows and stands for n - 127 copies. Elements are stored as they lie in memory, little-endian.
namespace Tarnwick::Core::GridArrayCodec {

std::string EncodeBytes(std::span<const std::byte> bytes, std::size_t elementSize);
/// Nothing when the text is damaged.
std::optional<std::vector<std::byte>> DecodeBytes(std::string_view text, std::size_t elementSize);

template <class T>
std::string Encode(const std::vector<T>& array) {
    return EncodeBytes(std::as_bytes(std::span(array)), sizeof(T));
}

template <class T>
std::optional<std::vector<T>> Decode(std::string_view text) {
    const auto bytes = DecodeBytes(text, sizeof(T));
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<T> array(bytes->size() / sizeof(T));
    std::ranges::copy(*bytes, std::as_writable_bytes(std::span(array)).begin());
    return array;
}

} // namespace Tarnwick::Core::GridArrayCodec
