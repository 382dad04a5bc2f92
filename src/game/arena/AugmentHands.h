#pragma once

#include "base/Random.h"
#include "game/arena/RunProgress.h"

#include <deque>

namespace Tarnwick::UI {
class BoonSelectionUI;
}

namespace Tarnwick::Game {

class ArenaStage;

/// Deals hands of augments one at a time, and holds the run while one is open.
class AugmentHands {
public:
    AugmentHands(ArenaStage& stage, RunProgress& progress, UI::BoonSelectionUI& screen, std::uint64_t seed);

    /// Opens at once, or right after the hand that is open, ahead of any waiting level-up.
    void DealBossHand(Core::BoonRollKind kind);
    /// Opens the next waiting hand, unless one is open or the run has ended.
    void TryOpenQueuedBoon();
    /// Closes the open hand and forgets the bosses'. Call it after the augments have been reset.
    void Reset();

private:
    void OpenBoonModal(Core::BoonRollKind kind);
    void Choose(const Core::AugmentDefinition& augment);
    void SyncAugmentRuntimeHooks();

    ArenaStage& _stage;
    RunProgress& _progress;
    UI::BoonSelectionUI& _screen;
    Random _random;
    std::deque<Core::BoonRollKind> _bossHands;
};

} // namespace Tarnwick::Game
