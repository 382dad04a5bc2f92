/*
 * Adds one extra pass to the world's render settings on construction and takes it out on
 * destruction, so the world must outlive the feature.
 */
#include "vfx/shading/QuarnToonInkingFeature.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::VFX {
namespace {

constexpr Engine::PropertyId ToonInkShaderTag{"QuarnToonInk"};

bool IsInkPass(const Engine::ExtraPass& pass) {
    return pass.Pass == ToonInkShaderTag;
}

} // namespace

QuarnToonInkingFeature::QuarnToonInkingFeature(Engine::RenderWorld& world, std::uint32_t layerMask) : _world(world) {
    _world.Settings.ExtraPasses.push_back({.Pass = ToonInkShaderTag, .LayerMask = layerMask});
}

QuarnToonInkingFeature::~QuarnToonInkingFeature() {
    std::erase_if(_world.Settings.ExtraPasses, IsInkPass);
}

void QuarnToonInkingFeature::SetEnabled(bool enabled) {
    auto& passes = _world.Settings.ExtraPasses;
    // The pass is looked up by its tag on each call; if it has left the list, nothing happens.
    if (const auto pass = std::ranges::find_if(passes, IsInkPass); pass != passes.end()) {
        pass->IsEnabled = enabled;
    }
}

} // namespace Tarnwick::VFX
