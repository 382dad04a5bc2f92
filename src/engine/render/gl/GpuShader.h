#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/ShaderSource.h"

#include <deque>
#include <optional>

namespace Tarnwick::Engine {

/// A compiled variant. Uniforms that it does not use are left out, or have the location −1.
struct ShaderProgram {
    struct Sampler {
        const ShaderProperty* Property = nullptr;
        int Unit = 0;
        bool IsGlobal = false;
    };

    struct Global {
        const ShaderProperty* Property = nullptr;
        GLint Location = -1;
    };

    ShaderVariant Variant;
    Gl::Program Name;
    bool IsLinked = false;
    GLint Values = -1;
    GLint Records = -1;
    GLint DepthBias = -1;
    std::vector<Sampler> Samplers;
    std::vector<Global> Globals;
    std::uint64_t GlobalsFrame = 0; ///< when they were last uploaded
};

class GpuShader final : public GpuResource {
public:
    /// Compiles the variant if it is new, which makes it the current program. Null if that fails, which is logged once.
    ShaderProgram* Find(const Shader& shader, ShaderVariant variant, GlslDialect dialect);

private:
    std::deque<ShaderProgram> _programs;
    std::optional<bool> _usesLighting;
    bool _hasReportedFailure = false;
};

} // namespace Tarnwick::Engine
