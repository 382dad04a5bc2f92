/*
 * Gives render tests a fixture that draws a small picture and reads colours back from it. A test
 * places meshes with materials, calls Shoot to run frames and capture the result, and then asks
 * for the colour at a pixel or at a point in the world. Shoot has to come first, because the
 * readers look at the last captured picture.
 */
#pragma once

#include "base/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

#include <epoxy/gl.h>

namespace Tarnwick::Engine {

inline constexpr Color Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f};

inline auto Shows(Color color) {
    return Testing::Near(color, 0.03f);
}

/// A small off-screen picture. The camera looks north from 10 m south of the origin, where the view is 8 m square.
class Studio : public ::testing::Test {
protected:
    static constexpr int Size = 96;

    Studio() {
        // Half the view at 10 m is 10 * 0.4 = 4 m, hence the 8 m. Over 96 pixels that makes 12
        // pixels to the metre in the plane of the origin.
        Eye.FieldOfView = 2.0f * Degrees(std::atan(0.4f));
        Eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    void TearDown() override {
        // Runs before the members are destroyed, so the runtime that draws still exists when its
        // errors are read.
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        EXPECT_EQ(Log.Problems().size(), ExpectedProblems) << ::testing::PrintToString(Log.Problems());
    }

    std::shared_ptr<Material> Paint(Color color, std::string_view shader = EngineShaders::Unlit) const {
        auto material = Material::Create(Game.GetAssets(), shader);
        material->SetColor(BaseColorId, color);
        return material;
    }

    /// A material on a shader of the test's own.
    std::shared_ptr<Material> Custom(const std::string& name, std::string_view source) const {
        Game.WriteAsset("Shaders/" + name + ".shader", source);
        return Material::Create(Game.GetAssets(), name);
    }

    MeshRenderer& Place(Primitive shape, std::shared_ptr<const Material> material, Vec3 position = {},
                        float scale = 1.0f) {
        auto& renderer = Game.Spawn<MeshRenderer>(PrimitiveMesh(Game.GetAssets(), shape), std::move(material));
        renderer.GetTransform().SetLocalPose(position, NoRotation, Vec3(scale));
        return renderer;
    }

    void Shoot(int frames = 1) {
        Game.RunFrames(frames);
        Picture = Game.Capture();
    }

    Color Pixel(int x, int y) const {
        // The range check covers the combined index alone, so x must stay below the width: x = 96
        // in row 0 would read the first pixel of row 1.
        const std::uint8_t* bytes = &Picture.Pixels.at(static_cast<std::size_t>(y * Picture.Width + x) * 4);
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }

    /// What the picture shows at a point in the world.
    Color At(Vec3 world) const {
        // Projects with the camera as it stands now, so the camera must not have moved since
        // Shoot.
        const Vec3 pixel = Eye.WorldToScreenPoint(world);
        return Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    // Declared before Game, so that it is in place while the runtime starts and until it has gone.
    Testing::LogCapture Log;
    std::size_t ExpectedProblems = 0;
    Testing::TestRuntime Game{{.Draws = true, .Size = {Size, Size}}};
    RenderWorld& World = Game.GetContext().Render;
    Camera& Eye = Game.Spawn<Camera>();
    Image Picture;
};

} // namespace Tarnwick::Engine
