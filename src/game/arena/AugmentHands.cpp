/*
 * Feeds the boon screen from two sources, the bosses' queue and the pending level-ups, with the
 * bosses first. A hand is rolled, the run paused and the screen shown. The player's choice comes
 * back through a callback that applies the augment, lifts the pause and looks for the next hand.
 */
#include "game/arena/AugmentHands.h"

#include "game/arena/ArenaStage.h"
#include "ui/screens/BoonSelectionUI.h"

namespace Tarnwick::Game {
namespace {

constexpr std::string_view BoonPause = "Boon";
constexpr int HandSize = 3;

} // namespace

AugmentHands::AugmentHands(ArenaStage& stage, RunProgress& progress, UI::BoonSelectionUI& screen, std::uint64_t seed)
    : _stage(stage), _progress(progress), _screen(screen), _random(seed) {}

void AugmentHands::DealBossHand(Core::BoonRollKind kind) {
    _bossHands.push_back(kind);
    TryOpenQueuedBoon();
}

void AugmentHands::TryOpenQueuedBoon() {
    if (_progress.Ended || _screen.IsOpen()) {
        return;
    }
    if (!_bossHands.empty()) {
        const Core::BoonRollKind kind = _bossHands.front();
        _bossHands.pop_front();
        OpenBoonModal(kind);
    } else if (_progress.Xp.ConsumeOnePendingLevelUp()) {
        OpenBoonModal(Core::BoonRollKind::Standard);
    }
}

void AugmentHands::Reset() {
    _bossHands.clear();
    _screen.Hide();
    SyncAugmentRuntimeHooks();
}

void AugmentHands::OpenBoonModal(Core::BoonRollKind kind) {
    const Core::AugmentHand hand = _progress.Augments.RollChoices(
        HandSize, _random, kind, _stage.Enemies.Waves().CurrentWave(), _progress.Xp.Level());
    // The hand has left its queue by now, so an empty roll uses it up. Returning before the pause
    // keeps the run from stopping with no screen to resume it.
    if (hand.empty()) {
        return;
    }
    _stage.TimeController.PushPause(BoonPause);
    _screen.Show(
        hand, [this](const Core::AugmentDefinition& augment) { Choose(augment); },
        [this](std::string_view id) { return _progress.Augments.GetStacks(id); });
}

void AugmentHands::Choose(const Core::AugmentDefinition& augment) {
    // Has to be read before the augment is applied, which may change it.
    const float previousMaxHp = _stage.Champion.Stats().MaxHp();
    _progress.Augments.ApplyAugment(augment);
    _stage.Champion.Logic().SyncMaxHpAfterStatChange(previousMaxHp);
    SyncAugmentRuntimeHooks();
    _stage.TimeController.PopPause(BoonPause);
    // The pause has been popped by now, so a further hand pushes its own.
    TryOpenQueuedBoon();
}

// Passes on current totals, not what one augment adds, so it serves after a choice and after a
// reset alike.
void AugmentHands::SyncAugmentRuntimeHooks() {
    const Core::ZarnAugmentFlags& flags = _stage.Champion.Logic().Augments();
    _progress.Inventory.ShopDiscountPercent = flags.ShopDiscountPercent();
    _stage.Enemies.Sim().SetWallSlamDamageMultiplier(flags.WallSlamDamageMult());
    _stage.Enemies.Sim().SetWallSlamBonusStunSeconds(flags.WallSlamBonusStun());
}

} // namespace Tarnwick::Game
