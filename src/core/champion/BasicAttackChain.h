#pragma once

#include "core/Countdown.h"
#include "core/champion/CombatRequests.h"
#include "core/champion/TimedStatBuff.h"

namespace Tarnwick::Core {

class MassacreComboSystem;
struct ZarnAugmentFlags;

/// The three-hit basic attack, and everything that can change one of its hits into something bigger.
class BasicAttackChain {
public:
    static constexpr float ShadowVolleyBoltDamageMult = 0.62f;

    struct Swing {
        BasicAttackRequest Request;
        float WindupSeconds = 0.0f;
    };

    BasicAttackChain(ChampionStats& stats, const ZarnAugmentFlags& augments, const MassacreComboSystem& massacre);

    bool IsRecovering() const { return _recovery.IsRunning(); }
    bool IsEmpowered() const { return _empowered; }
    int TempoStacks() const { return _tempo.IsActive() ? _tempoStacks : 0; }

    void Reset();
    void Tick(float dt);

    /// Makes the next attack a Shadow Cleave.
    void Empower() { _empowered = true; }
    void CancelRecovery() { _recovery.Stop(); }
    /// Advances the chain and spends the empowerment, whether or not the swing ever lands.
    Swing Begin(Vec2 aim, bool isDashStrike, const AttackPower& power);

private:
    BasicAttackRequest ChooseAttack(bool isDashStrike);
    void SetStrength(BasicAttackRequest& request, float tempoScale, const AttackPower& power) const;
    /// Returns the attack's damage scale.
    float BuildTempo();

    const ChampionStats& _stats;
    const ZarnAugmentFlags& _augments;
    const MassacreComboSystem& _massacre;
    int _comboIndex = 0;
    Countdown _comboLife;
    Countdown _recovery;
    bool _empowered = false;
    TimedStatBuff _tempo;
    int _tempoStacks = 0;
};

} // namespace Tarnwick::Core
