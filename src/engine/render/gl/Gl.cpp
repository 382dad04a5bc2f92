/*
 * Puts a thin layer over raw OpenGL: object names are made and freed by kind, the context is asked
 * what it can do, and textures and vertex attributes are set up through short helpers. The owning
 * handles call Create and Delete, so each switch must cover the same kinds. The texture helpers
 * leave their unit active, and the calls that follow rely on that.
 */
#include "engine/render/gl/Gl.h"

namespace Tarnwick::Engine::Gl {

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Query: glGenQueries(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// A handle that has been moved from holds 0 and still comes here when it dies. OpenGL silently
// ignores the name 0, so no check is needed.
void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Query: glDeleteQueries(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

Capabilities Capabilities::Detect() {
    Capabilities found;
    found.IsEs = !epoxy_is_desktop_gl();
    found.HasFloatTargets = !found.IsEs || epoxy_has_gl_extension("GL_EXT_color_buffer_half_float") ||
                            epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    found.HasPackedFloatTargets = !found.IsEs || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    if (found.IsEs && found.HasPackedFloatTargets) {
        // ES leaves multisampling float formats to the driver: packed floats must take as many samples as half floats.
        const auto mostSamples = [](GLenum format) {
            GLint samples = 0;
            // OpenGL lists sample counts from the highest down, so asking for one value yields the
            // maximum. A format without multisampling leaves the 0.
            glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, 1, &samples);
            return samples;
        };
        found.HasPackedFloatTargets = mostSamples(GL_R11F_G11F_B10F) >= mostSamples(GL_RGBA16F);
    }
    found.HasTimers = !found.IsEs || epoxy_has_gl_extension("GL_EXT_disjoint_timer_query");
    glGetIntegerv(GL_MAX_SAMPLES, &found.MaxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &found.MaxTextureSize);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &found.MaxAnisotropy);
    }
    return found;
}

void BindTexture(int unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

void BeginTexture(GLenum target, GLuint texture, GLint filter) {
    // The editing unit stays active afterwards, so a glTexImage2D or glTexParameteri that follows
    // acts on this texture.
    BindTexture(Unit::Editing, target, texture);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset, GLenum type) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    // Integers are turned into floats without scaling, so a joint index of 3 reaches the shader as
    // 3.0. A stride of 0 means tightly packed.
    glVertexAttribPointer(location, components, type, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
}

} // namespace Tarnwick::Engine::Gl
