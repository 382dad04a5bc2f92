#pragma once

#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::Player {

/// All that decides the colours of the shadow's veils and wake.
struct ShadowDress {
    VFX::SkinVfxThemeSnapshot Theme = {};
    bool DoomReady = false;
    bool InBrush = false;
};

} // namespace Tarnwick::Player
