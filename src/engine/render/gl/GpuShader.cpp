/*
 * Turns shader variants into linked programs and remembers them. A lookup first strips lighting
 * from shaders that make no use of it, then searches the known programs, and compiles on a miss. A
 * new program gets its texture units and uniform locations once, straight after linking, so later
 * draws need no lookups by name. Failures are remembered too.
 */
#include "engine/render/gl/GpuShader.h"

#include "base/Log.h"
#include "base/Result.h"
#include "engine/render/Overlay.h"

namespace Tarnwick::Engine {

namespace {

// Longer driver messages are cut off at this size, including the closing zero.
constexpr std::size_t LongestMessage = 2048;

Result<> Link(const Shader& shader, const ShaderProgram& program, GlslDialect dialect) {
    std::array<char, LongestMessage> message{};
    GLint isOk = GL_FALSE;
    for (const ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
        const std::string source = AssembleShaderSource(shader, program.Variant, stage, dialect);
        const char* text = source.c_str();
        const GLuint object = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        glShaderSource(object, 1, &text, nullptr);
        glCompileShader(object);
        glGetShaderiv(object, GL_COMPILE_STATUS, &isOk);
        glGetShaderInfoLog(object, message.size(), nullptr, message.data());
        glAttachShader(program.Name, object);
        // An attached shader object is merely marked here and lives until its program goes, so the
        // early return below leaks nothing.
        glDeleteShader(object);
        if (isOk == GL_FALSE) {
            return Failure{message.data()};
        }
    }
    glLinkProgram(program.Name);
    glGetProgramiv(program.Name, GL_LINK_STATUS, &isOk);
    glGetProgramInfoLog(program.Name, message.size(), nullptr, message.data());
    return isOk == GL_FALSE ? Result<>(Failure{message.data()}) : Result<>();
}

/// False when the program does not use that sampler.
bool AssignUnit(GLuint program, const std::string& sampler, int unit) {
    const GLint location = glGetUniformLocation(program, sampler.c_str());
    // Sets the current program, so glUseProgram must come first. OpenGL ignores location −1, which
    // makes an unused sampler harmless.
    glUniform1i(location, unit);
    return location >= 0;
}

void AssignEngineBindings(GLuint program) {
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX) {
        // Binding point 0 is where GraphicsDevice::SetFrameUniforms puts its buffer.
        glUniformBlockBinding(program, block, 0);
    }
    AssignUnit(program, "uFrameData", Gl::Unit::FrameData);
    AssignUnit(program, "uShadowMap", Gl::Unit::ShadowMap);
    AssignUnit(program, "uProbe", Gl::Unit::Probe);
    AssignUnit(program, "uMask", Gl::Unit::CanvasMask);
    for (int unit = 0; unit < OverlayBatch::MaxTextures; ++unit) {
        AssignUnit(program, fmt::format("uTexture{}", unit), unit);
    }
}

void FindUniforms(const Shader& shader, ShaderProgram& program) {
    glUseProgram(program.Name);
    AssignEngineBindings(program.Name);
    program.Values = glGetUniformLocation(program.Name, "uValues");
    program.Records = glGetUniformLocation(program.Name, "uRecords");
    program.DepthBias = glGetUniformLocation(program.Name, "uDepthBias");

    // Canvas shaders leave the low units to the batch's own textures and to the mask. A canvas
    // property with offset 2 thus lands on unit 11, and on unit 2 in other shaders.
    const int firstUnit = shader.Kind == ShaderKind::Canvas ? Gl::Unit::FirstOfCanvasMaterial : 0;
    for (const bool isGlobal : {false, true}) {
        for (const ShaderProperty& property : isGlobal ? shader.Globals : shader.Properties) {
            if (property.Type == PropertyType::Texture) {
                if (AssignUnit(program.Name, property.Name, firstUnit + property.Offset)) {
                    program.Samplers.push_back({&property, firstUnit + property.Offset, isGlobal});
                }
            } else if (const GLint location = glGetUniformLocation(program.Name, property.Name.c_str());
                       location >= 0) {
                program.Globals.push_back({&property, location});
            }
        }
    }
}

void ReportFailure(const Shader& shader, const ShaderPass& pass, const std::string& reason) {
    std::string sources;
    // Compilers name a source by its number, so the log pairs numbers with files, as in "0 is A, 1
    // is B".
    for (std::size_t index = 0; index < shader.Files.size(); ++index) {
        sources += fmt::format("{}{} is {}", index > 0 ? ", " : "", index, shader.Files[index]);
    }
    Log::Error("[Renderer] Pass {} of shader {} does not compile (source {}):\n{}", pass.Name, shader.Name, sources,
               reason);
}

} // namespace

ShaderProgram* GpuShader::Find(const Shader& shader, ShaderVariant variant, GlslDialect dialect) {
    if (!_usesLighting) {
        _usesLighting = shader.CommonCode.find("SHADOW_TAPS") != std::string::npos;
    }
    if (!*_usesLighting) {
        // Clearing this before the search lets all lighting setups share one program.
        variant.Lighting = {};
    }
    if (const auto known = std::ranges::find(_programs, variant, &ShaderProgram::Variant); known != _programs.end()) {
        return known->IsLinked ? &*known : nullptr;
    }

    // The entry stays even when linking fails, so the next call returns null without compiling
    // again. A deque does not move its elements as it grows at the end, which keeps pointers
    // handed out earlier valid.
    ShaderProgram& program = _programs.emplace_back();
    program.Variant = variant;
    if (const Result<> linked = Link(shader, program, dialect); !linked) {
        if (!std::exchange(_hasReportedFailure, true)) {
            ReportFailure(shader, *variant.Pass, linked.Reason());
        }
        return nullptr;
    }
    program.IsLinked = true;
    FindUniforms(shader, program);
    return &program;
}

} // namespace Tarnwick::Engine
