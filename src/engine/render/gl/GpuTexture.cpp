/*
 * Keeps a texture's copy on the graphics card in step with its pixels and with the quality
 * settings. Binding takes one of two ways: a render target hands over its colour texture at once,
 * while an ordinary texture is uploaded if its revision differs and then has its sampling
 * parameters compared with those last applied. An upload forgets the applied parameters, so they
 * are sent again. Targets are made on first use, without disturbing the pass in progress.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/render/RenderSettings.h"

namespace Tarnwick::Engine {

namespace {

struct PixelLayout {
    GLint Internal;
    GLenum Channels;
    GLenum Type;
};

/// By `TextureFormat`. Floats are stored as halves, which every device can filter.
constexpr std::array<PixelLayout, 3> PixelLayouts{{
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGBA16F, GL_RGBA, GL_FLOAT},
}};

/// By `TextureFilter`.
constexpr std::array<GLint, 3> MipFilters{GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};

// Each level halves the size, but never below 1: a texture of 300 by 2 has a level 2 of 75 by 1.
// The texture must already be bound to the active unit.
void UploadLevel(const Texture& texture, int level, const std::uint8_t* bytes) {
    const PixelLayout& layout = PixelLayouts[static_cast<std::size_t>(texture.Format())];
    glTexImage2D(GL_TEXTURE_2D, level, layout.Internal, std::max(texture.Width() >> level, 1),
                 std::max(texture.Height() >> level, 1), 0, layout.Channels, layout.Type, bytes);
}

} // namespace

void GpuTexture::Bind(int unit, const Texture& texture, const RenderSettings& settings,
                      const Gl::Capabilities& capabilities) {
    if (texture.IsRenderTarget()) {
        Gl::BindTexture(unit, GL_TEXTURE_2D, Target(texture).ColorTexture());
        return;
    }
    if (_revision != texture.Revision()) {
        // A software renderer makes a write into storage that drawing still reads wait until that drawing is done;
        // fresh storage lets the old go once nothing reads it any more.
        if (_revision != 0) {
            // Assignment swaps the names, and the temporary then deletes the old one.
            _texture = {};
        }
        Gl::BindTexture(unit, GL_TEXTURE_2D, _texture);
        Upload(texture);
    } else {
        Gl::BindTexture(unit, GL_TEXTURE_2D, _texture);
    }

    // The limit skips the largest levels to save detail. A limit of 2 starts a texture of ten
    // levels at level 2, and one with a single level still at 0. Interface textures keep full
    // detail.
    Parameters wanted{texture.Sampling(),
                      texture.IsInterface() ? 0 : Clamp(settings.MipLimit, 0, texture.MipCount() - 1)};
    const int mostAnisotropy = settings.AnisotropicFiltering ? static_cast<int>(capabilities.MaxAnisotropy) : 1;
    wanted.Sampling.Anisotropy = Clamp(wanted.Sampling.Anisotropy, 1, mostAnisotropy);
    if (_applied == wanted) {
        return;
    }
    _applied = wanted;
    const auto& [filter, wrap, anisotropy] = wanted.Sampling;
    const GLint plainFilter = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.MipCount() > 1 ? MipFilters[static_cast<std::size_t>(filter)] : plainFilter);
    // Magnifying has no mipmap modes, so it takes the plain filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plainFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted.BaseLevel);
    // Without the extension the maximum stays 1, and OpenGL would reject this parameter.
    if (capabilities.MaxAnisotropy > 1.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(anisotropy));
    }
}

RenderTarget& GpuTexture::Target(const Texture& texture) {
    if (!_target) {
        // A shader may ask for it in the middle of another target's pass, before any camera has drawn into it.
        GLint framebuffer = 0;
        std::array<GLint, 4> viewport{};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        const GLboolean isClipped = glIsEnabled(GL_SCISSOR_TEST);

        _target.emplace().Prepare({.Size = {texture.Width(), texture.Height()}});
        // A clear obeys the scissor rectangle, which would leave part of the new target undefined.
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfv(GL_COLOR, 0, &Colors::Clear.R);

        if (isClipped == GL_TRUE) {
            glEnable(GL_SCISSOR_TEST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    return *_target;
}

void GpuTexture::Upload(const Texture& texture) {
    // Generating mipmaps starts at the base level and stops at the maximum, so both must be set
    // beforehand.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.MipCount() - 1);
    UploadLevel(texture, 0, texture.Bytes().data());
    int level = 0;
    for (const std::vector<std::uint8_t>& mip : texture.SuppliedMips()) {
        UploadLevel(texture, ++level, mip.data());
    }
    // Supplied mips are kept as they are; the driver fills in the chain just when none came with
    // the texture.
    if (level == 0 && texture.MipCount() > 1) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    _applied.reset();
    _revision = texture.Revision();
    texture.OnUploaded();
}

} // namespace Tarnwick::Engine
