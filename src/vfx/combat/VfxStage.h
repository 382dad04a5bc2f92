#pragma once

#include "base/Random.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/SceneObject.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/VfxBudget.h"

namespace Tarnwick::VFX {

/// What each of `VfxPoolManager`'s effect families is given to work with.
struct VfxStage {
    Engine::SceneObject& Root; ///< the parent of every pooled object
    Engine::AssetStore& Assets;
    Tarnwick::Random& Random;
    const SkinVfxThemeSnapshot& Theme;
    const VfxBudget& Budget;

    float RandomYaw() const { return Random.Range(0.0f, 360.0f); }
};

} // namespace Tarnwick::VFX
