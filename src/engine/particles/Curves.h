#pragma once

#include "base/Color.h"

#include <array>
#include <initializer_list>
#include <span>

namespace Tarnwick::Engine {

template <typename T>
struct Keyframe {
    float Time = 0.0f;
    T Value{};
};

/// Up to eight keys in order of time, stored in place so that setting a curve never allocates.
template <typename T>
class Keyframes {
public:
    constexpr Keyframes() = default;
    constexpr Keyframes(std::initializer_list<Keyframe<T>> keys) {
        for (const Keyframe<T>& key : keys) {
            Add(key);
        }
    }

    /// A ninth key is dropped.
    constexpr void Add(Keyframe<T> key) {
        if (_count < _keys.size()) {
            _keys[_count++] = key;
        }
    }

    std::span<Keyframe<T>> Keys() { return {_keys.data(), _count}; }
    std::span<const Keyframe<T>> Keys() const { return {_keys.data(), _count}; }

    /// Blends the two keys around `time` by `ease` of the way between them, and holds the ends.
    T Sample(float time, T withoutKeys, auto ease) const {
        if (_count == 0) {
            return withoutKeys;
        }
        for (std::size_t next = 1; next < _count; ++next) {
            if (time <= _keys[next].Time) {
                const Keyframe<T>& before = _keys[next - 1];
                return Lerp(before.Value, _keys[next].Value, ease(InverseLerp(before.Time, _keys[next].Time, time)));
            }
        }
        return _keys[_count - 1].Value;
    }

private:
    std::array<Keyframe<T>, 8> _keys{};
    std::size_t _count = 0;
};

/// A factor that eases in and out of each key: `Curve{{0.0f, 1.0f}, {1.0f, 0.0f}}`. Without keys it is 1.
struct Curve : Keyframes<float> {
    using Keyframes::Keyframes;

    float At(float time) const { return Sample(time, 1.0f, Smooth01); }
};

/// A colour that changes linearly between keys. Without keys it is opaque white.
struct Gradient {
    Keyframes<Color> ColorKeys; ///< their alpha is ignored
    Keyframes<float> AlphaKeys;

    static Gradient Between(Color start, Color end) {
        return {.ColorKeys = {{0.0f, start}, {1.0f, end}}, .AlphaKeys = {{0.0f, start.A}, {1.0f, end.A}}};
    }

    Color At(float time) const {
        return ColorKeys.Sample(time, Colors::White, Clamp01).WithAlpha(AlphaKeys.Sample(time, 1.0f, Clamp01));
    }
};

/// A number, or the range from which each particle draws one: `0.3f` or `{0.2f, 0.5f}`.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr FloatRange(float value = 0.0f) : Min(value), Max(value) {}
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}

    /// `chance` is in 0..1.
    float At(float chance) const { return LerpUnclamped(Min, Max, chance); }
};

} // namespace Tarnwick::Engine
