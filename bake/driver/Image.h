#pragma once

#include "base/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// A picture being worked on: sRGB-encoded RGBA from 0 to 1, alpha not premultiplied, row 0 at the top.
class Image {
public:
    Image(int width, int height, Vec4 fill = Vec4(0.0f));

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec4& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Vec4& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Lays `top` over this picture with its top-left corner at (left, upper). What overhangs is cut off.
    void Draw(const Image& top, int left, int upper);
    /// Averages blocks of `factor` by `factor` pixels: draw large and shrink to get smooth edges.
    Image Shrunk(int factor) const;

    /// Eight bits a channel; a wholly opaque picture is stored without alpha.
    std::string EncodePng() const;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width;
    int _height;
    std::vector<Vec4> _pixels;
};

} // namespace Tarnwick::Bake
