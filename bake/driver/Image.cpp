/*
 * Lays pictures over one another, shrinks them and encodes them as PNG. Pixels are stored with
 * straight alpha, but blending and averaging need colour weighted by alpha, so Draw and Shrunk
 * convert on the way in and back on the way out.
 */
#include "bake/driver/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Tarnwick::Bake {

namespace {

Vec4 Premultiplied(Vec4 pixel) {
    return {Vec3(pixel) * pixel.a, pixel.a};
}

// A clear pixel has no colour to recover, and dividing by its alpha would give NaN.
Vec4 Straight(Vec4 pixel) {
    return pixel.a > 0.0f ? Vec4(Vec3(pixel) / pixel.a, pixel.a) : Vec4(0.0f);
}

} // namespace

Image::Image(int width, int height, Vec4 fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), fill) {}

void Image::Draw(const Image& top, int left, int upper) {
    // Both loops cover only the overlap, so offsets may be negative: with `left` at -3, drawing
    // starts from column 3 of `top`.
    for (int y = std::max(upper, 0); y < std::min(upper + top._height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + top._width, _width); ++x) {
            const Vec4 over = Premultiplied(top.At(x - left, y - upper));
            At(x, y) = Straight(over + Premultiplied(At(x, y)) * (1.0f - over.a));
        }
    }
}

Image Image::Shrunk(int factor) const {
    // Pixels beyond the last whole block are dropped: 10 wide by a factor of 4 gives 2.
    Image small(_width / factor, _height / factor);
    for (int y = 0; y < small._height * factor; ++y) {
        for (int x = 0; x < small._width * factor; ++x) {
            small.At(x / factor, y / factor) += Premultiplied(At(x, y));
        }
    }
    for (Vec4& pixel : small._pixels) {
        // With a factor of 2, one opaque red pixel and three clear ones give red at alpha 0.25,
        // not a darkened red.
        pixel = Straight(pixel / static_cast<float>(factor * factor));
    }
    return small;
}

std::string Image::EncodePng() const {
    // Alpha above 0.999 would round to 255 anyway, so dropping the channel loses nothing.
    const bool opaque = std::ranges::all_of(_pixels, [](Vec4 pixel) { return pixel.a > 0.999f; });
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    for (const Vec4& pixel : _pixels) {
        const Vec4 scaled = glm::round(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f);
        for (int channel = 0; channel < channels; ++channel) {
            bytes.push_back(static_cast<std::uint8_t>(scaled[channel]));
        }
    }

    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, _width, _height, channels, bytes.data(), _width * channels) == 0) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return png;
}

} // namespace Tarnwick::Bake
