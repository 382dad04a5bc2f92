/*
 * Keeps a picture's pixels as one block of packed bytes, which `Offset` addresses and the pixel
 * methods read and write in the picture's format. Edits raise a revision number, by which a copy
 * made earlier can be told to be stale. Once uploaded, a picture marked for release drops its
 * bytes and supplied mips for good, while its size, format and mip count remain.
 */
#include "engine/render/Texture.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace Tarnwick::Engine {

namespace {

std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::R8: return 1;
    case TextureFormat::Rgba8: return 4;
    case TextureFormat::RgbaFloat: return sizeof(Color);
    }
    return 0;
}

} // namespace

Texture::Texture(const TextureSpec& spec, std::vector<std::uint8_t> bytes)
    : _width(spec.Width), _height(spec.Height), _format(spec.Format), _hasMips(spec.HasMips), _sampling(spec.Sampling),
      _bytes(std::move(bytes)) {
    // `Offset(0, _height)` is the start of the row past the last, hence the total size: 4 by 2
    // pixels of `Rgba8` take 32 bytes. If none are given, the resize fills them with zeros.
    assert(_bytes.empty() || _bytes.size() == Offset(0, _height));
    _bytes.resize(Offset(0, _height));
}

Texture::Texture(int width, int height, int samples) : _width(width), _height(height), _targetSamples(samples) {}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, int samples) {
    // The constructor is private, so `make_shared` moves from a temporary built here. A sample
    // count of 0 would mark it as no render target.
    return std::make_shared<Texture>(Texture(width, height, std::max(samples, 1)));
}

int Texture::MipCount() const {
    if (_suppliedMipLevels > 0) {
        return _suppliedMipLevels + 1;
    }
    // A full chain halves the longer side down to 1: 256 by 64 has 9 levels.
    return _hasMips ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_width, _height)))) : 1;
}

void Texture::OnUploaded() const {
    if (!_releasesAfterUpload || _isReleased) {
        return;
    }
    // Swapping with empty ones hands the memory back, where clear() would keep it.
    std::vector<std::uint8_t>().swap(_bytes);
    std::vector<std::vector<std::uint8_t>>().swap(_mips);
    _isReleased = true;
}

std::span<std::uint8_t> Texture::EditBytes() {
    assert(IsReadable());
    // Counted when the span is handed out, so later writes through a span that was kept do not
    // raise it.
    ++_revision;
    return _bytes;
}

Color Texture::Pixel(int x, int y) const {
    if (_isReleased) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    const std::uint8_t* pixel = &_bytes[Offset(x, y)];
    Color color;
    switch (_format) {
    case TextureFormat::R8: color = Color::FromBytes(pixel[0], 0, 0); break;
    case TextureFormat::Rgba8: color = Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]); break;
    case TextureFormat::RgbaFloat: std::memcpy(static_cast<void*>(&color), pixel, sizeof(color)); break;
    }
    return color;
}

void Texture::SetPixel(int x, int y, Color color) {
    std::uint8_t* pixel = &EditBytes()[Offset(x, y)];
    if (_format == TextureFormat::RgbaFloat) {
        std::memcpy(pixel, &color, sizeof(color));
        return;
    }
    const std::array channels{ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
    std::copy_n(channels.begin(), BytesPerPixel(_format), pixel);
}

void Texture::SetMips(std::vector<std::vector<std::uint8_t>> levels) {
    assert(IsReadable());
    _mips = std::move(levels);
    _suppliedMipLevels = static_cast<int>(_mips.size());
    for (std::size_t level = 1; level <= _mips.size(); ++level) {
        // Halves from the full size: 5 by 3 gives 2 by 1, then 1 by 1.
        const std::size_t width = std::max(_width >> level, 1);
        _mips[level - 1].resize(width * std::max(_height >> level, 1) * BytesPerPixel(_format));
    }
    ++_revision;
}

std::size_t Texture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel(_format);
}

} // namespace Tarnwick::Engine
