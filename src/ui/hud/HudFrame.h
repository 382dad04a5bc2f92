#pragma once

#include "base/Color.h"
#include "base/Vector.h"
#include "core/horde/EnemySimAgent.h"

#include <optional>

namespace Tarnwick::Core {
class ExperienceSystem;
class InventoryManager;
class QuarnFogOfWar;
class WaveDirectorLogic;
class ZarnCombatLogic;
struct ArenaMapData;
} // namespace Tarnwick::Core

namespace Tarnwick::UI {

/// A recall that is being channelled. Times are seconds.
struct RecallChannel {
    float Elapsed = 0.0f;
    float Duration = 4.0f;
    /// The skin's own; one that is clear or nearly black leaves the bar cyan.
    Color BeamColor = Colors::Clear;
};

/// All that the HUD shows of one frame of a run. It only reads.
struct HudFrame {
    const Core::ZarnCombatLogic& Logic;
    const Core::ExperienceSystem& Xp;
    const Core::InventoryManager& Inventory;
    const Core::WaveDirectorLogic& Waves;
    int ActiveEnemies = 0;
    const Core::EnemySimAgent* Boss = nullptr;
    bool InFountain = false;
    Core::EnemyList Enemies{};
    /// Without it the minimap shows every enemy.
    const Core::QuarnFogOfWar* Fog = nullptr;
    Vec2 PlayerPosition{0.0f};
    Vec2 PlayerFacing{0.0f};
    const Core::ArenaMapData* Map = nullptr;
    std::optional<RecallChannel> Recall{};
    /// The augment hand is on screen, and its header takes the top of it.
    bool AugmentHandOpen = false;
};

} // namespace Tarnwick::UI
