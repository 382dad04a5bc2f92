#pragma once

#include "core/champion/ZarnCombatLogic.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tarnwick::Testing {

/// A champion with round numbers (1000 health, 100 ability power, no armour) and a log of what he has raised.
struct ChampionFixture : testing::Test {
    static constexpr Vec2 East{1.0f, 0.0f};

    Core::ChampionStats Stats{{.MaxHp = 1000.0f, .AbilityPower = 100.0f, .Armor = 0.0f}};
    Core::ZarnCombatLogic Zarn{Stats};
    Core::ZarnAugmentFlags& Augments = Zarn.Augments();

    ChampionFixture() {
        Log(Zarn.OnSpellShieldConsumed, "blocked");
        Log(Zarn.OnAttackImpactReady, "attack");
        Log(Zarn.OnSpellImpactReady, "spell");
        Log(Zarn.OnDashStarted, "dash");
        Log(Zarn.OnBufferedDashStarted, "buffered dash");
        Log(Zarn.OnBufferedSpellStarted, "buffered spell");
        Log(Zarn.OnPerfectDashTriggered, "perfect");
        Log(Zarn.OnPlayerCrowdControlled, "controlled");
        Log(Zarn.OnPlayerDamaged, "damaged");
        Log(Zarn.OnShieldDeactivated, "shield down");
        Log(Zarn.OnUmbralAegisBlast, "aegis");
        Log(Zarn.OnPlayerDied, "died");
    }

    /// What was raised since the last call, separated by commas.
    std::string Events() { return std::exchange(_events, {}); }

private:
    template <typename... Args>
    void Log(const Signal<Args...>& signal, std::string name) {
        _connections += signal.Connect([this, name](Args...) { _events += (_events.empty() ? "" : ", ") + name; });
    }

    std::string _events;
    Connections _connections;
};

} // namespace Tarnwick::Testing
