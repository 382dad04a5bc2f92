/*
 * Lists the volume in the render world while it is enabled, at the back each time, and mixes its
 * profile into a look.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

void PostProcessVolume::BlendInto(PostProcessProfile& look) const {
    const auto blend = [&](auto... fields) { ((look.*fields = Lerp(look.*fields, Profile.*fields, Weight)), ...); };
    using Look = PostProcessProfile;
    // A profile field takes part only if it is named here. With a weight of 0.25, an exposure of 0
    // moving towards 2 becomes 0.5.
    blend(&Look::BloomThreshold, &Look::BloomIntensity, &Look::Exposure, &Look::Contrast, &Look::Saturation,
          &Look::SplitShadows, &Look::SplitHighlights, &Look::VignetteIntensity, &Look::VignetteColor);
}

void PostProcessVolume::OnEnable() {
    GetContext().Render._volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(GetContext().Render._volumes, this);
}

} // namespace Tarnwick::Engine
