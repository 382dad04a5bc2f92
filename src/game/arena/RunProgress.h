#pragma once

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/AugmentManager.h"
#include "core/rewards/ExperienceSystem.h"
#include "core/rewards/InventoryManager.h"

namespace Tarnwick::Game {

/// What the player has gained in this run.
struct RunProgress {
    explicit RunProgress(Core::ZarnCombatLogic& logic) : Augments(logic), Inventory(logic.Stats()) {}

    void Reset() {
        constexpr int StartingGold = 300;
        Elapsed = 0.0f;
        TotalKills = 0;
        Ended = false;
        Augments.Reset();
        Xp.Reset();
        Inventory.Reset();
        Inventory.AddGold(StartingGold);
    }

    Core::ExperienceSystem Xp;
    Core::AugmentManager Augments;
    Core::InventoryManager Inventory;
    float Elapsed = 0.0f; ///< seconds of play, pauses left out
    int TotalKills = 0;
    bool Ended = false; ///< the champion has died; the victory at wave 20 does not end a run
};

} // namespace Tarnwick::Game
