#pragma once

#include "base/Vector.h"
#include "engine/render/gl/Gl.h"

#include <string>

namespace Tarnwick::Engine {

struct TargetSpec {
    IVec2 Size{0};
    GLenum Format = GL_RGBA8;
    bool HasDepth = false; ///< and stencil
    int Samples = 1;       ///< above 1 it cannot be read by a shader, only resolved

    bool operator==(const TargetSpec&) const = default;

    /// What its attachments take, as the driver would store them.
    std::size_t Bytes() const;
    /// Its size, format, samples and megabytes, for the log.
    std::string Describe() const;
};

/// A framebuffer with its attachments. It holds nothing until first prepared.
class RenderTarget {
public:
    /// Binds it for drawing and sets the viewport, remaking it first if it is not as specified.
    void Prepare(const TargetSpec& spec);
    void Bind() const;
    /// Gives the memory back, for a target that the current settings do not use.
    void Release() { *this = RenderTarget(); }

    const TargetSpec& Spec() const { return _spec; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint ColorTexture() const { return _color; }
    GLuint DepthTexture() const { return _depth; }

    /// Copies the colour over the whole of a framebuffer, and leaves that one bound.
    void CopyTo(GLuint framebuffer, IVec2 size) const;

private:
    void AttachTextures() const;
    void AttachRenderbuffers(int samples) const;

    TargetSpec _spec;
    Gl::Framebuffer _framebuffer;
    Gl::Texture _color;
    Gl::Texture _depth;
    Gl::Renderbuffer _sampledColor;
    Gl::Renderbuffer _sampledDepth;
};

/// Defines one level of the texture being edited, with undefined contents.
void AllocateColorTexture(GLenum target, GLenum format, IVec2 size);

} // namespace Tarnwick::Engine
