/*
 * Keeps skin unlocks, the selected skin, redeemed codes and the wave count of the current run.
 * Progress goes through Current(), which is the isolated copy while a test session is open and the
 * player's otherwise. The constructor and both session methods end in StartOver, which resets the
 * run, installs this object as the catalogue's unlock provider and pushes the effective selection
 * to it. Changes reach memory first, then the store, and only then are the signals raised, so a
 * listener sees saved state.
 */
#include "persistence/SkinProgressionRuntime.h"

#include "persistence/GameSavePaths.h"
#include "skins/CharacterSkinCatalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarnwick::Persistence {
namespace {

using namespace Core::Redemption;
using namespace Core::Skins;

constexpr std::string_view FileName = "skins_progression.json";
constexpr int DefaultMilestoneWaves = 25;

// A skin without a positive threshold needs the default 25, so 24 cleared waves fail here and 25
// pass.
bool IsEarnedByWaves(const CharacterSkinDefinitionSO& skin, int wavesCleared) {
    return !skin.IsVanillaBaseline && skin.IsAvailableInCurrentRelease() &&
           skin.Unlock.Mode == SkinUnlockMode::GameplayMilestone &&
           Text::EqualsIgnoreCase(skin.Unlock.ConditionKey,
                                  SkinProgressionRuntime::SingleRunWavesClearedConditionKey) &&
           wavesCleared >= SkinProgressionRuntime::MilestoneWaves(skin);
}

} // namespace

void SkinProgressionRuntime::Progress::Load() {
    // Unsaved changes win over the file, since reading it now would replace them in memory.
    if (!Store.HasUnsavedChanges()) {
        Data = SkinProgressionData::FromJsonOrDefault(Store.Read());
    }
}

SkinProgressionRuntime::SkinProgressionRuntime(const Engine::PlatformFacts& platform, CharacterSkinCatalog& catalog,
                                               LocalRewardCodeBackend defaultCodeBackend)
    : _catalog(catalog),
      _defaultCodeBackend(std::move(defaultCodeBackend)), _player{SaveStore(
                                                              GameSavePaths::GetSaveFilePath(platform, FileName))} {
    // The data must be in memory before StartOver, which derives the active skin from it.
    _player.Load();
    StartOver();
}

SkinProgressionRuntime::~SkinProgressionRuntime() {
    // Another provider may have taken over since, and must stay. If it is still this one, the
    // catalogue would be left with a dangling pointer.
    if (&_catalog.UnlockProvider() == this) {
        _catalog.SetUnlockProvider(nullptr);
    }
}

void SkinProgressionRuntime::EnsureLoaded() {
    _catalog.SetUnlockProvider(this);
}

void SkinProgressionRuntime::StartOver() {
    // Reads the selection through Current(), so callers set or reset the isolated progress first.
    // A code backend set earlier does not survive this.
    NotifyRunEnded();
    _codeBackend = nullptr;
    EnsureLoaded();
    _catalog.SetActiveSkinId(GetEffectiveSelectedSkinId());
}

bool SkinProgressionRuntime::IsSkinOwnedAndUnlocked(const Skin& skin) const {
    // What the default provider unlocks needs no entry in the save. A saved unlock counts only
    // while the skin is in the current release.
    return DefaultSkinUnlockProvider::Instance().IsSkinUnlocked(skin) ||
           (skin.IsAvailableInCurrentRelease() && Data().HasUnlockedSkin(skin.SkinId));
}

SkinAccessStatus SkinProgressionRuntime::GetSkinAccessStatus(const Skin& skin) const {
    if (!skin.IsAvailableInCurrentRelease()) {
        return skin.ReleaseAvailability == SkinReleaseAvailability::FutureMultiplayerUpdate
                   ? SkinAccessStatus::UnavailableFutureMultiplayer
                   : SkinAccessStatus::UnavailableHidden;
    }
    if (!IsSkinOwnedAndUnlocked(skin)) {
        // Every locked skin that is not in redeem-code mode is reported as a milestone one.
        return skin.Unlock.Mode == SkinUnlockMode::RedeemCode ? SkinAccessStatus::LockedRedeemCode
                                                              : SkinAccessStatus::LockedMilestone;
    }
    // Compares with the effective selection, not the saved id, so the fallback skin shows as
    // equipped when the saved one cannot be used.
    return Text::EqualsIgnoreCase(GetEffectiveSelectedSkinId(skin.ChampionId), skin.SkinId)
               ? SkinAccessStatus::Equipped
               : SkinAccessStatus::Unlocked;
}

std::string SkinProgressionRuntime::GetEffectiveSelectedSkinId(std::string_view championId) const {
    const auto registry = _catalog.GetRegistry(championId);
    // The resolved skin is dereferenced unchecked below, so a registry with a default must exist
    // first.
    if (!registry || !registry->DefaultSkin) {
        return std::string(BaselineSkinId);
    }
    // Passing this object as the provider makes ownership follow the progress that is current,
    // isolated or not.
    return registry->ResolveSkinOrDefault(Data().SelectedZarnSkinId, *this)->SkinId;
}

SkinDefinitionRef SkinProgressionRuntime::FindReleasedSkin(std::string_view skinId, std::string_view championId) const {
    const auto registry = _catalog.GetRegistry(championId);
    const SkinDefinitionRef skin = registry ? registry->FindById(skinId) : nullptr;
    return skin && skin->IsAvailableInCurrentRelease() ? skin : nullptr;
}

bool SkinProgressionRuntime::TrySelectSkin(std::string_view skinId, std::string_view championId) {
    EnsureLoaded();
    const SkinDefinitionRef skin = FindReleasedSkin(skinId, championId);
    if (!skin || !IsSkinOwnedAndUnlocked(*skin)) {
        return false;
    }
    // Takes the id from the catalogue's definition rather than from the caller's text.
    Current().Data.SelectedZarnSkinId = skin->SkinId;
    _catalog.SetActiveSkinId(skin->SkinId, championId);
    Current().Save();
    OnSelectedSkinChanged.Raise(skin->SkinId);
    return true;
}

void SkinProgressionRuntime::NotifyNewRunStarted() {
    _currentRunWavesCleared = 0;
    _isRunActive = true;
}

SkinDefinitionRef SkinProgressionRuntime::NotifyWaveCleared() {
    // A cleared wave marks the run active even if no start was announced.
    _isRunActive = true;
    ++_currentRunWavesCleared;

    int& best = Current().Data.BestSingleRunWavesCleared;
    // Must be compared before the next line raises the record through the reference. With a best
    // of 12, the 13th wave gives true and stores 13.
    const bool isNewBest = _currentRunWavesCleared > best;
    best = std::max(best, _currentRunWavesCleared);
    SkinDefinitionRef unlocked = UnlockEarnedMilestoneSkins();
    // An unlock can come without a new best: with a record of 30, a still locked skin that needs
    // 25 is earned at wave 25 and has to be saved too.
    if (isNewBest || unlocked) {
        Current().Save();
    }
    if (unlocked) {
        OnSkinUnlocked.Raise(*unlocked);
    }
    return unlocked;
}

SkinDefinitionRef SkinProgressionRuntime::UnlockEarnedMilestoneSkins() {
    SkinDefinitionRef lastUnlocked;
    if (const auto registry = _catalog.GetRegistry()) {
        for (const SkinDefinitionRef& skin : registry->Skins) {
            // The unlock is attempted only for earned skins, and its result keeps those already
            // held from being announced again on later waves.
            if (IsEarnedByWaves(*skin, _currentRunWavesCleared) && Current().Data.AddUnlockedSkin(skin->SkinId)) {
                lastUnlocked = skin;
            }
        }
    }
    return lastUnlocked;
}

void SkinProgressionRuntime::NotifyRunEnded() {
    _currentRunWavesCleared = 0;
    _isRunActive = false;
}

int SkinProgressionRuntime::MilestoneWaves(const Skin& skin) {
    return skin.Unlock.RequiredThreshold > 0 ? skin.Unlock.RequiredThreshold : DefaultMilestoneWaves;
}

std::string SkinProgressionRuntime::FormatMilestoneProgressLabel(const Skin& skin) const {
    if (skin.Unlock.Mode != SkinUnlockMode::GameplayMilestone) {
        return "";
    }
    const int needed = MilestoneWaves(skin);
    // The count is capped at the goal, so 30 waves against 25 read as 25/25.
    return fmt::format("Progress: {}/{} waves this run", std::min(_currentRunWavesCleared, needed), needed);
}

const IRewardCodeBackend& SkinProgressionRuntime::CodeBackend() const {
    return _codeBackend != nullptr ? *_codeBackend : _defaultCodeBackend;
}

// The evaluator decides the outcome and calls back through the hooks. They capture locals by
// reference, so they must not be used after this call.
RedeemResult SkinProgressionRuntime::RedeemCode(std::string_view rawInput) {
    const auto skinOf = [this](const RewardCodeDefinition& code) {
        return code.RewardKind == RewardCodeKind::CharacterSkin
                   ? FindReleasedSkin(code.RewardTargetId, DefaultChampionId)
                   : nullptr;
    };
    // Other reward kinds can always be granted. A skin code is refused while its skin is missing
    // from the default champion's registry or unreleased.
    const auto canGrant = [&](const RewardCodeDefinition& code) {
        return code.RewardKind != RewardCodeKind::CharacterSkin || skinOf(code) != nullptr;
    };
    SkinDefinitionRef granted;
    const auto grant = [&](const RewardCodeDefinition& code) {
        // The code and its skin are both recorded before the one save below, so they are written
        // together.
        Current().Data.AddRedeemedCode(code.NormalizedCodeId());
        granted = skinOf(code);
        if (granted) {
            Current().Data.AddUnlockedSkin(granted->SkinId);
        }
        Current().Save();
    };
    const RedeemHooks hooks{
        .CanGrantReward = canGrant,
        .IsAlreadyRedeemed = [this](std::string_view codeId) { return Data().HasRedeemedCode(codeId); },
        .GrantRewardAndPersist = grant,
    };

    RedeemResult result = RewardCodeEvaluator::Redeem(rawInput, CodeBackend(), hooks);
    // Raised after the evaluator has returned, with the unlock ahead of the result.
    if (granted) {
        OnSkinUnlocked.Raise(*granted);
    }
    OnRewardCodeRedeemed.Raise(result);
    return result;
}

void SkinProgressionRuntime::BeginIsolatedTestSession(const std::filesystem::path& tempFilePath,
                                                      bool loadExistingTempFile) {
    // Replaces any session already open. Unless loading is asked for, it begins with default data,
    // whatever the file holds.
    _isolated = Progress{SaveStore(tempFilePath)};
    if (loadExistingTempFile) {
        _isolated->Load();
    }
    StartOver();
}

void SkinProgressionRuntime::EndIsolatedTestSession() {
    // Dropped first, so that Current() means the player's progress again by the time StartOver
    // reads the selection.
    _isolated.reset();
    _catalog.ClearCache();
    _player.Load();
    StartOver();
}

} // namespace Tarnwick::Persistence
