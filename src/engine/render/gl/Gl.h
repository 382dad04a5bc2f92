#pragma once

// Only files in this folder, and the pipeline that owns them, may see OpenGL.

#include <epoxy/gl.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

namespace Tarnwick::Engine::Gl {

enum class Kind : std::uint8_t { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Query, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one OpenGL object.
template <Kind ObjectKind>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Object() { Delete(ObjectKind, _name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = Create(ObjectKind);
};

using Buffer = Object<Kind::Buffer>;
using Texture = Object<Kind::Texture>;
using VertexArray = Object<Kind::VertexArray>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;
using Query = Object<Kind::Query>;
using Program = Object<Kind::Program>;

/// The locations in Engine/Include/Surface.glsl and Canvas.glsl.
enum class Attribute : std::uint8_t { Position, Normal, Tangent, Uv, Color, Extra, Joints, Weights, Instance };

constexpr std::uint32_t MaskOf(std::initializer_list<Attribute> attributes) {
    std::uint32_t mask = 0;
    for (const Attribute attribute : attributes) {
        mask |= 1U << static_cast<unsigned>(attribute);
    }
    return mask;
}

/// Texture units. A shader's own textures count up from 0, or on the canvas from `FirstOfCanvasMaterial`.
namespace Unit {
inline constexpr int CanvasMask = 8;
inline constexpr int FirstOfCanvasMaterial = 9;
inline constexpr int FrameData = 13;
inline constexpr int ShadowMap = 14;
inline constexpr int Probe = 15;
inline constexpr int Editing = 16; ///< no shader reads it, so making a texture disturbs no draw
} // namespace Unit

/// What the context offers beyond the part that OpenGL 3.3 and ES 3.0 share.
struct Capabilities {
    bool IsEs = false;
    bool HasFloatTargets = false;
    /// Can draw to R11F_G11F_B10F, which holds the same light as half floats in half the memory, without alpha.
    bool HasPackedFloatTargets = false;
    bool HasTimers = false;
    int MaxSamples = 1;
    int MaxTextureSize = 2048;
    float MaxAnisotropy = 1.0f;

    static Capabilities Detect();
};

void BindTexture(int unit, GLenum target, GLuint texture);
/// Binds a texture for editing, clamped and with that filter both ways.
void BeginTexture(GLenum target, GLuint texture, GLint filter);

/// An offset into the bound buffer, in the guise that OpenGL wants.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute of the bound vertex array from the bound buffer.
void SetAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset, GLenum type = GL_FLOAT);

/// Binds a buffer and replaces all that it holds.
template <typename T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace Tarnwick::Engine::Gl
