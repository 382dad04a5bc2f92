#pragma once

#include "base/Vector.h"

#include <memory>

namespace Tarnwick::Engine {

class Texture;

/// The margins of a nine-sliced picture, in pixels.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    static constexpr SpriteBorder All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorder&) const = default;
};

/// A picture for the canvas: a small value, free to copy. An empty sprite is false, and draws as plain white.
struct Sprite {
    std::shared_ptr<const Texture> Picture{};
    SpriteBorder Border{};
    /// Pixels to a hundred canvas units: 200 for art painted at twice the size it is shown at.
    float PixelsPerUnit = 100.0f;

    explicit operator bool() const { return Picture != nullptr; }
    /// This sprite, or the fallback if it is empty.
    const Sprite& Or(const Sprite& fallback) const { return *this ? *this : fallback; }

    bool HasBorder() const;
    float UnitsPerPixel() const { return 100.0f / PixelsPerUnit; }
    /// In pixels; zero when empty.
    Vec2 PixelSize() const;
    /// The size it is meant to be shown at, in canvas units.
    Vec2 Size() const { return PixelSize() * UnitsPerPixel(); }

    bool operator==(const Sprite&) const = default;
};

} // namespace Tarnwick::Engine
