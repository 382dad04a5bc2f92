#pragma once

#include "game/arena/Spectacle.h"
#include "player/combat/ZarnCombatController.h"

namespace Tarnwick::Core {
class HordeSimulationCore;
class InventoryManager;
} // namespace Tarnwick::Core

namespace Tarnwick::UI {
class GameplayHUD;
}

namespace Tarnwick::Game {

/// Answers what the champion does and suffers with effects, lights, sounds and his voice. Three answers also bear on
/// the rules: attacking gives him away in a brush, overdrive fires its shockwave, and a heavy hit cracks the seal.
class ChampionFeedback {
public:
    ChampionFeedback(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                     Core::InventoryManager& inventory, UI::GameplayHUD& hud, Spectacle& spectacle);

private:
    void WireMovement();
    void WireAttacks();
    void WireSpells();
    void WireRules();

    void HandleSpellVisual(Player::SpellVisual visual, Vec3 position, bool feared);
    void HandleOverdrive();
    void HandleDamage(float damage);
    void HandleCrowdControl(Core::PlayerCcKind kind);
    Vec3 Position() const;

    Player::ZarnCombatController& _champion;
    Core::HordeSimulationCore& _horde;
    Core::InventoryManager& _inventory;
    UI::GameplayHUD& _hud;
    Spectacle& _spectacle;
    Audio::AudioManager& _audio;
    double _lastSlowCalloutTime = -10.0;
    Connections _connections;
};

} // namespace Tarnwick::Game
