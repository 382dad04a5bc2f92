#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {

/// The defaults change nothing.
struct PostProcessProfile {
    float BloomThreshold = 1.0f;
    float BloomIntensity = 0.0f;
    float Exposure = 0.0f;   ///< in stops
    float Contrast = 0.0f;   ///< in percent, −100 to 100
    float Saturation = 0.0f; ///< likewise
    Color SplitShadows{0.5f, 0.5f, 0.5f};
    Color SplitHighlights{0.5f, 0.5f, 0.5f};
    float VignetteIntensity = 0.0f; ///< 0 to 1
    Color VignetteColor{0.08f, 0.1f, 0.25f};
};

/// Sets the look of every camera that has post-processing on. Volumes apply in turn, each by its weight.
class PostProcessVolume final : public Component {
public:
    explicit PostProcessVolume(SceneObject& object) : Component(object) {}

    PostProcessProfile Profile;
    float Weight = 1.0f;

    /// Moves `look` towards this volume's profile by its weight.
    void BlendInto(PostProcessProfile& look) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tarnwick::Engine
