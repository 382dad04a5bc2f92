/*
 * Ties enemy deaths, level-ups and wave changes to a run's rewards through private handlers that
 * share one set of references. The constructor is the only public method, so other code hands over
 * the parts and never calls a handler itself.
 */
#pragma once

#include "core/horde/EnemyDeathEvent.h"
#include "core/waves/WaveCurveTable.h"
#include "game/arena/AugmentHands.h"
#include "game/arena/Spectacle.h"

namespace Tarnwick::Persistence {
class SkinProgressionRuntime;
}

namespace Tarnwick::UI {
class GameplayHUD;
}

namespace Tarnwick::Game {

/// Counts kills and pays for them, for levels and for waves, and announces each on the HUD.
class RunRewards {
public:
    struct Parts {
        const ArenaStage& Stage;
        RunProgress& Progress;
        AugmentHands& Hands;
        Persistence::SkinProgressionRuntime& Skins;
        UI::GameplayHUD& Hud;
        Spectacle& Show;
    };

    // The bundle can be a temporary, but the objects it names must outlive this one, because the
    // members are references.
    explicit RunRewards(const Parts& parts);

private:
    void HandleEnemyDied(const Core::EnemyDeathEvent& death);
    void ShowDeath(const Core::EnemyDeathEvent& death) const;
    void RewardBossKill(const Core::EnemyDeathEvent& death);
    void HandleLevelUp(int level);
    void HandleWaveStarted(const Core::WaveSpec& wave);
    void HandleWaveCleared(int wave);
    int WithGoldBonus(float gold) const;

    const ArenaStage& _stage;
    RunProgress& _progress;
    AugmentHands& _hands;
    Persistence::SkinProgressionRuntime& _skins;
    UI::GameplayHUD& _hud;
    Spectacle& _spectacle;
    Audio::AudioManager& _audio;
    // Declared last, so it is the first member to be destroyed.
    Connections _connections;
};

} // namespace Tarnwick::Game
