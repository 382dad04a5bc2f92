#pragma once

#include "game/menu/MenuShowcaseAiBrain.h"

namespace Tarnwick::Core {
class HordeSimulationCore;
}

namespace Tarnwick::Player {
class ZarnCombatController;
}

namespace Tarnwick::Game {

/// Takes the player's place at the champion's controls: shows the brain the fight, and does what it decides.
class ShowcasePilot {
public:
    ShowcasePilot(Player::ZarnCombatController& champion, const Core::HordeSimulationCore& horde);

    void Tick(float dt);

private:
    MenuShowcaseAiInput Survey() const;
    void SurveyEnemies(MenuShowcaseAiInput& input) const;
    void Act(const MenuShowcaseAiDecision& decision);
    void CastSpell(int slot, Vec2 aimOffset);
    void Attack(Vec2 aim);

    Player::ZarnCombatController& _champion;
    const Core::HordeSimulationCore& _horde;
    float _elapsed = 0.0f;
    /// Spaces the spells out, so that each can be seen.
    float _untilNextSpell = 0.0f;
};

} // namespace Tarnwick::Game
