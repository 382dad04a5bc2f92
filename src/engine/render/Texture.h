#pragma once

#include "base/Color.h"
#include "engine/render/GpuSlot.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

enum class TextureFormat : std::uint8_t { R8, Rgba8, RgbaFloat };
enum class TextureFilter : std::uint8_t { Point, Bilinear, Trilinear };
enum class TextureWrap : std::uint8_t { Clamp, Repeat };

struct TextureSampling {
    TextureFilter Filter = TextureFilter::Bilinear;
    TextureWrap Wrap = TextureWrap::Clamp;
    int Anisotropy = 1; ///< 1 to 16

    bool operator==(const TextureSampling&) const = default;
};

struct TextureSpec {
    int Width = 1;
    int Height = 1;
    TextureFormat Format = TextureFormat::Rgba8;
    bool HasMips = false; ///< made at upload, unless handed in with `Texture::SetMips`
    TextureSampling Sampling = {};
};

/// A picture in memory, uploaded when first drawn and again after each change. Rows are tightly packed and row 0
/// is v = 0, the bottom. The bytes reach shaders as they are: it is the shader that decodes a colour map.
/// A picture read from a file lets go of its bytes once the graphics device holds them, unless kept readable.
class Texture {
public:
    /// Starts transparent black. Bytes that are given must fill it exactly.
    explicit Texture(const TextureSpec& spec, std::vector<std::uint8_t> bytes = {});

    /// Something for a camera to draw into. It holds sRGB colours with straight alpha, and no bytes in memory.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, int samples = 1);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    int MipCount() const;

    bool IsRenderTarget() const { return _targetSamples > 0; }
    int TargetSamples() const { return _targetSamples; }

    /// How it is sampled is a quality setting rather than part of the picture, so it may change on a shared one.
    const TextureSampling& Sampling() const { return _sampling; }
    void SetSampling(const TextureSampling& sampling) const { _sampling = sampling; }

    /// Interface pictures and glyphs stay sharp whatever the mip limit.
    bool IsInterface() const { return _isInterface; }
    void SetInterface(bool isInterface) { _isInterface = isInterface; }

    /// Whether the bytes are still in memory.
    bool IsReadable() const { return !_isReleased; }
    /// Lets go of the bytes and mips after the next upload (or keeps them again), as long as they are still here.
    void SetReleasedAfterUpload(bool isReleased) { _releasesAfterUpload = isReleased; }
    /// Called by the graphics device once it holds a copy of this revision.
    void OnUploaded() const;

    /// Empty once the picture is no longer readable.
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    /// The bytes, to be rewritten before the next frame is drawn. Only a readable picture can be edited.
    std::span<std::uint8_t> EditBytes();

    /// Transparent black once the picture is no longer readable.
    Color Pixel(int x, int y) const;
    /// Byte formats clamp to 0..1 and round; `R8` keeps red only. Only a readable picture can be edited.
    void SetPixel(int x, int y, Color color);

    /// Levels 1 and up, each half the size of the one before (rounded down, at least 1). The chain may stop early.
    void SetMips(std::vector<std::vector<std::uint8_t>> levels);
    const std::vector<std::vector<std::uint8_t>>& SuppliedMips() const { return _mips; }

    /// Changes whenever the pixels do.
    std::uint32_t Revision() const { return _revision; }
    const GpuSlot& Gpu() const { return _gpu; }

private:
    Texture(int width, int height, int samples);

    std::size_t Offset(int x, int y) const;

    std::string _name;
    int _width;
    int _height;
    TextureFormat _format = TextureFormat::Rgba8;
    bool _hasMips = false;
    mutable TextureSampling _sampling;
    /// Mutable only so that the device can release them after uploading.
    mutable std::vector<std::uint8_t> _bytes;
    mutable std::vector<std::vector<std::uint8_t>> _mips;
    int _suppliedMipLevels = 0;
    bool _releasesAfterUpload = false;
    mutable bool _isReleased = false;
    int _targetSamples = 0;
    bool _isInterface = false;
    std::uint32_t _revision = 1;
    GpuSlot _gpu;
};

} // namespace Tarnwick::Engine
