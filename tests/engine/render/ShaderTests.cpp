/*
 * Checks shaders from their text to compiled programs. The parser and material tests work on short
 * texts given to Parse and need no graphics context, while the suite built on Studio compiles the
 * shader files on disk with the driver at hand.
 */
#include "Studio.h"

#include "engine/render/ShaderParser.h"
#include "engine/render/gl/GpuShader.h"

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

Result<Shader> Parse(std::string_view text) {
    return ParseShader("Test", text, [](std::string_view path) -> Result<std::string> {
        if (path == "Missing.glsl") {
            return Failure{"no such file"};
        }
        return std::string(path == "Loop.glsl" ? "#include \"Loop.glsl\"\n@global float _Shared = 2\n" : "");
    });
}

// Mixed line endings and a trailing comment must not disturb the directives. Alpha blending turns
// depth writes off without being told to, and the file that includes itself must end and declare
// its global once.
TEST(ShaderParser, LaterPassesInheritStateAndVertexCodeButNotTheFragment) {
    const Result<Shader> shader = Parse("@queue 2950\r\n@blend alpha // why\r\n@cull off\r\n#include \"Loop.glsl\"\r\n"
                                        "@vertex\nSWAY\n@fragment\nPAINT\n@pass Ink\n@cull front\n");
    ASSERT_TRUE(shader) << shader.Reason();
    EXPECT_EQ(shader->Queue, 2950);
    EXPECT_EQ(shader->State, (RenderState{.Blend = BlendMode::Alpha, .Cull = CullMode::Off, .DepthWrite = false}));
    EXPECT_EQ(shader->Globals.size(), 1U);

    const ShaderPass& ink = *shader->FindPass(PropertyId("Ink"));
    EXPECT_EQ(ink.State.Blend, BlendMode::Alpha);
    EXPECT_EQ(ink.State.Cull, CullMode::Front);
    EXPECT_THAT(ink.VertexCode, HasSubstr("SWAY"));
    EXPECT_EQ(ink.FragmentCode, "");
}

TEST(ShaderParser, MistakesAreReportedWithTheirLine) {
    for (const std::string_view line :
         {"@colour red", "@blend sideways", "@property color _Tint = 1 1", "@property float _Known", "@cull off now",
          "@switch ON = _Unknown", "@kind screen", "#include \"Missing.glsl\"", "@global vector _List[x]",
          "@global vector _List[", "@property vector _List[4]", "@queue soon"}) {
        const Result<Shader> shader = Parse("@property float _Known\n\n" + std::string(line));
        ASSERT_FALSE(shader) << line;
        EXPECT_THAT(shader.Reason(), HasSubstr("Test.shader:3")) << line;
    }
}

TEST(Material, PacksColoursInLinearLightAndIgnoresUnknownNames) {
    const PropertyId clip("_Clip");
    Result<Shader> shader = Parse("@property float _Clip\n@property float _Fade = 0.5 instanced\n"
                                  "@property color _BaseColor = 1 1 1 1 instanced\n@switch CLIP = _Clip");
    Material material(std::make_shared<Shader>(std::move(*shader)));
    const auto original = material.Clone();
    material.SetColor(BaseColorId, {4.0f, 2.0f, 0.0f, 0.5f});
    material.SetFloat(clip, 0.25f);
    material.SetFloat(PropertyId("_Unknown"), 3.0f);

    // Values brighter than 1 are scaled by their largest channel: (4, 2, 0) becomes 4 times (1,
    // 0.5, 0), and 0.5 decodes to 0.214, which gives 0.856. Alpha is left as it is.
    EXPECT_THAT(material.PackedValues()[0], Testing::Near(Vec4(4.0f, 0.856f, 0.0f, 0.5f), 0.001f));
    EXPECT_EQ(material.PackedValues()[1].x, 0.5f);
    // Instanced values are packed first, with the colour ahead of the number, so _Clip comes last
    // although it is declared first.
    EXPECT_EQ(material.PackedValues()[2].x, 0.25f);
    EXPECT_EQ(material.GetColor(BaseColorId), (Color{4.0f, 2.0f, 0.0f, 0.5f}));
    EXPECT_EQ(material.GetFloat(PropertyId("_Unknown")), 0.0f);
    EXPECT_EQ(material.SwitchMask(), 1U);
    // The clone was made before the changes and must keep its _Clip of 0, which leaves the switch
    // off.
    EXPECT_EQ(original->SwitchMask(), 0U);
}

using RenderShadersSlow = Studio;

// Mesa can be told to refuse OpenGL 3.3, which tests/CMakeLists.txt does for a second run of these suites.
TEST_F(RenderShadersSlow, TheContextFallsBackToEs) {
    const char* limit = std::getenv("MESA_GL_VERSION_OVERRIDE");
    const bool isMesa =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_VERSION))).find("Mesa") != std::string_view::npos;
    // Other drivers ignore the variable, so ES is expected only when Mesa runs with a limit of
    // 2.x. In every other case desktop OpenGL must have been obtained.
    EXPECT_EQ(!epoxy_is_desktop_gl(), isMesa && limit != nullptr && limit[0] == '2');
}

TEST_F(RenderShadersSlow, EveryPassOfEveryShaderCompilesWithItsFeaturesOffAndOn) {
    const GlslDialect dialect = epoxy_is_desktop_gl() ? GlslDialect::Desktop : GlslDialect::Es;
    const std::filesystem::path folder = Game.GetAssets().Folder() / "Shaders";
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".shader") {
            continue;
        }
        const auto shader =
            FindShader(Game.GetAssets(), file.path().lexically_relative(folder).replace_extension().generic_string());
        ASSERT_NE(shader, nullptr) << file.path();
        GpuShader programs;
        for (const ShaderPass& pass : shader->Passes) {
            const bool isSurface = shader->Kind == ShaderKind::Surface;
            const ShaderVariant plain{.Pass = &pass, .Blend = pass.State.Blend};
            // All mask bits are set, so each switch a shader declares is on, however many there
            // are.
            const ShaderVariant full{&pass, UINT32_MAX, {2, 2, true, true}, pass.State.Blend, 4, isSurface};
            EXPECT_NE(programs.Find(*shader, plain, dialect), nullptr);
            EXPECT_NE(programs.Find(*shader, full, dialect), nullptr);
            ++count;
        }
    }
    // An empty or misplaced folder would otherwise pass without compiling anything.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace Tarnwick::Engine
