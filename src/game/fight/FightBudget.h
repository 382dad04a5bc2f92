/*
 * Maps the quality settings to a cap on enemies, a share of death shards and a culling choice.
 */
#pragma once

#include "persistence/SettingsData.h"

namespace Tarnwick::Game {

/// How much of a fight the player's settings allow.
struct FightBudget {
    int EnemyCap = 180;
    float DeathShards = 1.0f;
    bool TighterCulling = false;

    static FightBudget Of(const Persistence::SettingsData& settings, bool isMobile) {
        // One low setting is enough: presets of 2 and 2 give false on a desktop, but true on a
        // mobile device.
        const bool tighter = isMobile || settings.QualityPreset < 2 || settings.VfxQuality < 2;
        switch (settings.VfxQuality) {
        case 0: return {70, 0.25f, tighter};
        case 1: return {100, 0.55f, tighter};
        case 2: return {140, 0.8f, tighter};
        default: return {180, 1.0f, tighter};
        }
    }
};

} // namespace Tarnwick::Game
