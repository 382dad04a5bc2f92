/*
 * Makes framebuffers to a specification and keeps them for as long as the same one is asked for.
 * `Prepare` chooses the storage: textures for a single sample, renderbuffers for several, whose
 * colour then has to go through `CopyTo` before a shader can read it. The attaching methods work
 * on the bound framebuffer and read `_spec`, so both must be in place before they run.
 */
#include "engine/render/gl/RenderTarget.h"

#include <fmt/format.h>

namespace Tarnwick::Engine {

namespace {

constexpr std::size_t DepthStencilBytes = 4;
constexpr double Megabyte = 1024.0 * 1024.0;

// Four bytes is right for the other formats that `NameOf` knows, and is merely assumed for the
// rest.
std::size_t BytesPerPixel(GLenum format) {
    return format == GL_RGBA16F ? 8 : 4;
}

const char* NameOf(GLenum format) {
    switch (format) {
    case GL_RGBA16F: return "RGBA16F";
    case GL_R11F_G11F_B10F: return "R11F_G11F_B10F";
    case GL_SRGB8_ALPHA8: return "SRGB8_ALPHA8";
    case GL_RGBA8: return "RGBA8";
    default: return "other";
    }
}

} // namespace

std::size_t TargetSpec::Bytes() const {
    // Widened before multiplying, so that large targets do not overflow an `int`. For example,
    // 1920x1080 in RGBA16F with depth and 4 samples takes 2073600 * 4 * (8 + 4) = 99532800 bytes,
    // described as 94.9 MB.
    const auto pixels = static_cast<std::size_t>(Size.x) * static_cast<std::size_t>(Size.y);
    const auto samples = static_cast<std::size_t>(std::max(Samples, 1));
    return pixels * samples * (BytesPerPixel(Format) + (HasDepth ? DepthStencilBytes : 0));
}

std::string TargetSpec::Describe() const {
    return fmt::format("{}x{} {}{} x{}, {:.1f} MB", Size.x, Size.y, NameOf(Format), HasDepth ? " + D24S8" : "",
                       std::max(Samples, 1), static_cast<double>(Bytes()) / Megabyte);
}

void AllocateColorTexture(GLenum target, GLenum format, IVec2 size) {
    const bool isFloat = format == GL_RGBA16F || format == GL_R11F_G11F_B10F;
    // There is no data to upload, but OpenGL ES still demands a format and type that suit the
    // internal format, and R11F_G11F_B10F has no alpha.
    glTexImage2D(target, 0, static_cast<GLint>(format), size.x, size.y, 0,
                 format == GL_R11F_G11F_B10F ? GL_RGB : GL_RGBA, isFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
}

void RenderTarget::Prepare(const TargetSpec& spec) {
    if (spec == _spec) {
        Bind();
        return;
    }
    *this = RenderTarget();
    // Set before `Bind`, which takes the viewport from it.
    _spec = spec;
    Bind();
    if (spec.Samples <= 1) {
        AttachTextures();
        return;
    }
    AttachRenderbuffers(spec.Samples);
    // The second attempt redefines the storage of the same renderbuffers. `_spec` keeps the sample
    // count that was asked for, so the next `Prepare` with that specification finds a match and
    // does not try again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Some phones cannot multisample every format. Jagged edges are better than no picture.
        AttachRenderbuffers(0);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _spec.Size.x, _spec.Size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer, IVec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Blitting from several samples to one resolves them, and OpenGL cannot scale in the same
    // step: a multisampled target needs `size` to equal its own. Otherwise a different size is
    // filtered.
    glBlitFramebuffer(0, 0, _spec.Size.x, _spec.Size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _spec.Size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::AttachTextures() const {
    Gl::BeginTexture(GL_TEXTURE_2D, _color, GL_LINEAR);
    AllocateColorTexture(GL_TEXTURE_2D, _spec.Format, _spec.Size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (_spec.HasDepth) {
        // OpenGL ES does not filter depth linearly unless the texture has a compare mode.
        Gl::BeginTexture(GL_TEXTURE_2D, _depth, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, _spec.Size.x, _spec.Size.y, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    }
}

void RenderTarget::AttachRenderbuffers(int samples) const {
    // Colour and depth go through here with the same `samples`, as a framebuffer is incomplete
    // when their counts differ.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _spec.Size.x, _spec.Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_sampledColor, _spec.Format, GL_COLOR_ATTACHMENT0);
    if (_spec.HasDepth) {
        attach(_sampledDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
}

} // namespace Tarnwick::Engine
