#pragma once

#include "base/Signal.h"
#include "persistence/SaveStore.h"
#include "skins/CharacterSkinDefinitionSO.h"
#include "skins/ISkinUnlockProvider.h"
#include "skins/SkinProgressionData.h"
#include "skins/redemption/LocalRewardCodeBackend.h"
#include "skins/redemption/RewardCodeEvaluator.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {
struct PlatformFacts;
}

namespace Tarnwick::Core::Skins {
class CharacterSkinCatalog;
}

namespace Tarnwick::Persistence {

/// Owns the player's skin progress, saves it whenever it changes (in batch mode too), and answers the catalogue's
/// unlock questions. The file is read at construction.
class SkinProgressionRuntime final : private Core::Skins::ISkinUnlockProvider {
public:
    using Skin = Core::Skins::CharacterSkinDefinitionSO;

    static constexpr std::string_view SingleRunWavesClearedConditionKey = "single_run_waves_cleared";

    SkinProgressionRuntime(const Engine::PlatformFacts& platform, Core::Skins::CharacterSkinCatalog& catalog,
                           Core::Redemption::LocalRewardCodeBackend defaultCodeBackend);
    ~SkinProgressionRuntime() override;
    SkinProgressionRuntime(const SkinProgressionRuntime&) = delete;
    SkinProgressionRuntime& operator=(const SkinProgressionRuntime&) = delete;

    const std::filesystem::path& SavePath() const { return Current().Store.Path(); }
    const Core::Skins::SkinProgressionData& Data() const { return Current().Data; }
    /// Makes the catalogue follow this progress again, should anything have replaced its unlock provider.
    void EnsureLoaded();

    bool IsSkinOwnedAndUnlocked(const Skin& skin) const;
    Core::Skins::SkinAccessStatus GetSkinAccessStatus(const Skin& skin) const;
    /// The saved selection while that skin exists and is owned, else the baseline.
    std::string GetEffectiveSelectedSkinId(std::string_view championId = Core::Skins::DefaultChampionId) const;
    /// Refuses a skin that is unknown, unreleased or locked.
    bool TrySelectSkin(std::string_view skinId, std::string_view championId = Core::Skins::DefaultChampionId);

    int CurrentRunWavesCleared() const { return _currentRunWavesCleared; }
    bool IsRunActive() const { return _isRunActive; }
    void NotifyNewRunStarted();
    /// Counts one wave. Returns the skin that this earned, the last of several, or null.
    Core::Skins::SkinDefinitionRef NotifyWaveCleared();
    void NotifyRunEnded();
    /// The waves that one run must clear to earn a milestone skin.
    static int MilestoneWaves(const Skin& skin);
    /// Empty for a skin that no milestone unlocks.
    std::string FormatMilestoneProgressLabel(const Skin& skin) const;

    const Core::Redemption::LocalRewardCodeBackend& DefaultCodeBackend() const { return _defaultCodeBackend; }
    const Core::Redemption::IRewardCodeBackend& CodeBackend() const;
    /// Null restores the default. The backend must live until it is replaced.
    void SetCodeBackend(const Core::Redemption::IRewardCodeBackend* backend) { _codeBackend = backend; }
    Core::Redemption::RedeemResult RedeemCode(std::string_view rawInput);

    /// For the QA passes: until it is ended, all progress is that of another file, and the player's is out of reach.
    void BeginIsolatedTestSession(const std::filesystem::path& tempFilePath, bool loadExistingTempFile);
    void EndIsolatedTestSession();
    bool IsInIsolatedTestSession() const { return _isolated.has_value(); }

    Signal<const Skin&> OnSkinUnlocked;
    Signal<const std::string&> OnSelectedSkinChanged;
    /// After every attempt, whatever came of it.
    Signal<const Core::Redemption::RedeemResult&> OnRewardCodeRedeemed;

private:
    struct Progress {
        SaveStore Store;
        Core::Skins::SkinProgressionData Data = {};

        void Load();
        void Save() { Store.Write(Data.ToJson()); }
    };

    bool IsSkinUnlocked(const Skin& skin) const override { return IsSkinOwnedAndUnlocked(skin); }

    Progress& Current() { return _isolated ? *_isolated : _player; }
    const Progress& Current() const { return _isolated ? *_isolated : _player; }
    void StartOver();
    Core::Skins::SkinDefinitionRef FindReleasedSkin(std::string_view skinId, std::string_view championId) const;
    Core::Skins::SkinDefinitionRef UnlockEarnedMilestoneSkins();

    Core::Skins::CharacterSkinCatalog& _catalog;
    Core::Redemption::LocalRewardCodeBackend _defaultCodeBackend;
    const Core::Redemption::IRewardCodeBackend* _codeBackend = nullptr;
    Progress _player;
    std::optional<Progress> _isolated;
    int _currentRunWavesCleared = 0;
    bool _isRunActive = false;
};

} // namespace Tarnwick::Persistence
