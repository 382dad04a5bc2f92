#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {

enum class LightType : std::uint8_t { Directional, Point };
enum class LightShadows : std::uint8_t { None, Hard, Soft };

constexpr auto EnumNames(LightType /*type*/) {
    return std::array{"Directional", "Point"};
}
constexpr auto EnumNames(LightShadows /*shadows*/) {
    return std::array{"None", "Hard", "Soft"};
}

/// A directional light shines along its object's +z, and the first that runs is the sun. Point lights fall off with
/// the square of the distance and cast no shadows; a camera uses the four nearest to it.
class Light final : public Component {
public:
    explicit Light(SceneObject& object, LightType type = LightType::Directional) : Component(object), Type(type) {}

    LightType Type;
    Color Tint = Colors::White;
    float Intensity = 1.0f;
    float Range = 10.0f; ///< of a point light, in metres
    LightShadows Shadows = LightShadows::Soft;
    SoftShadowQuality SoftQuality = SoftShadowQuality::Default;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tarnwick::Engine
