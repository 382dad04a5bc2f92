#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"
#include "game/SceneNames.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/arena/ArenaScreens.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuCombatShowcase.h"
#include "ui/gallery/SkinsGalleryUI.h"
#include "ui/settings/SettingsUI.h"

// The main menu checked end to end: the skins gallery's cards and locks, the reward-code tab, equipping the skin that
// the code unlocks, and the release of the skins' assets once the gallery is closed; then the arena's HUD. Progress
// lives in a file of the pass's own, so the player's save is never touched.
namespace Tarnwick::Game {
namespace {

constexpr std::string_view IsolatedProgressFile = "_isolated_step6_uiqa_skins.json";
constexpr std::string_view ReportFile = "step6_ui_qa_report.json";
constexpr std::string_view CodeSkinId = "zarn_jubbleton_party";
constexpr std::string_view BaselineSkinId = "zarn_classic";
constexpr int SearchAttempts = 120;
constexpr int SplashFrames = 6;
constexpr int ExpectedCards = 5;

/// What the pass found, which scripts read.
struct Step6UiQaReport {
    bool passed = false;
    int cardCount = 0;
    bool mainMenuHiddenWhenSkinsOpen = false;
    bool showcaseSuspendedWhenSkinsOpen = false;
    bool lockedEquipBlockedForAllFour = false;
    std::string halcyraRequirement;
    std::string halcyraProgress;
    std::string jubbletonLockedRequirement;
    std::string solvarrenRequirement;
    std::string noctarisRequirement;
    bool redeemSuccess = false;
    bool jubbletonEquippedAfterRedeem = false;
    int finalLazyVisuals = 0;
    int finalLazyVfx = 0;
    int finalLazyAudio = 0;
    std::vector<std::string> capturedFiles;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, passed, cardCount, mainMenuHiddenWhenSkinsOpen, showcaseSuspendedWhenSkinsOpen,
                        lockedEquipBlockedForAllFour, halcyraRequirement, halcyraProgress, jubbletonLockedRequirement,
                        solvarrenRequirement, noctarisRequirement, redeemSuccess, jubbletonEquippedAfterRedeem,
                        finalLazyVisuals, finalLazyVfx, finalLazyAudio, capturedFiles);
    }

    bool Passes() const {
        return cardCount == ExpectedCards && mainMenuHiddenWhenSkinsOpen && showcaseSuspendedWhenSkinsOpen &&
               lockedEquipBlockedForAllFour && redeemSuccess && jubbletonEquippedAfterRedeem && finalLazyVisuals == 0 &&
               finalLazyVfx == 0 && finalLazyAudio == 0;
    }
};

/// A skin that must not be equippable yet, the texts of the gallery that are kept for it, and its still.
struct LockedSkin {
    std::string_view Id;
    std::string Step6UiQaReport::*Requirement;
    std::string Step6UiQaReport::*Progress;
    std::string_view Still;
};

const LockedSkin LockedSkins[] = {
    {"zarn_halcyra", &Step6UiQaReport::halcyraRequirement, &Step6UiQaReport::halcyraProgress,
     "03_skins_halcyra_locked_25waves.png"},
    {CodeSkinId, &Step6UiQaReport::jubbletonLockedRequirement, nullptr, "04_skins_jubbleton_party_locked_code.png"},
    {"zarn_solvarren", &Step6UiQaReport::solvarrenRequirement, nullptr, "05_skins_solvarren_future_mp.png"},
    {"zarn_noctaris", &Step6UiQaReport::noctarisRequirement, nullptr, "06_skins_noctaris_future_mp.png"},
};

/// The code that the game's own data file registers for the skin, if any. It is never to be logged.
std::optional<std::string> FindShippedCodeFor(const Persistence::SkinProgressionRuntime& progression,
                                              std::string_view skinId) {
    for (const auto& [normalized, definition] : progression.DefaultCodeBackend().RegisteredDefinitions()) {
        if (definition.RewardKind == Core::Redemption::RewardCodeKind::CharacterSkin &&
            definition.RewardTargetId == skinId) {
            return definition.DisplayCode;
        }
    }
    return std::nullopt;
}

/// Progress kept in a file of the pass's own for as long as it lives, whose file is gone before and after.
class IsolatedProgress {
public:
    IsolatedProgress(Persistence::SkinProgressionRuntime& progression, std::filesystem::path file)
        : _progression(progression), _file(std::move(file)) {
        Remove();
        _progression.BeginIsolatedTestSession(_file, false);
    }
    ~IsolatedProgress() {
        _progression.EndIsolatedTestSession();
        Remove();
    }
    IsolatedProgress(const IsolatedProgress&) = delete;
    IsolatedProgress& operator=(const IsolatedProgress&) = delete;

private:
    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove(_file, ignored);
    }

    Persistence::SkinProgressionRuntime& _progression;
    std::filesystem::path _file;
};

/// The pass drives the menu through its entry points and never points at it. Until a real mouse moves, the engine parks
/// the pointer in the middle of the screen, where it would light up whichever control lay there in every still; so
/// while the pass runs there is no mouse, and afterwards the mouse is back as it was.
class PointerWithdrawn {
public:
    explicit PointerWithdrawn(Engine::Input& input) : _input(input), _hadMouse(input.HasMouse()) {
        _input.Feed().SetMousePresent(false);
    }
    ~PointerWithdrawn() { _input.Feed().SetMousePresent(_hadMouse); }
    PointerWithdrawn(const PointerWithdrawn&) = delete;
    PointerWithdrawn& operator=(const PointerWithdrawn&) = delete;

private:
    Engine::Input& _input;
    bool _hadMouse;
};

class Step6UiQa {
public:
    explicit Step6UiQa(BenchmarkRun& run) : _run(run) {}

    Engine::Routine Run();

private:
    Engine::Routine FindMenu();
    Engine::Routine ClearSplash() const;
    Engine::Routine CheckGallery();
    Engine::Routine CheckLockedSkins();
    Engine::Routine RedeemShippedCode();
    Engine::Routine EquipRedeemedSkin();
    Engine::Routine ReleaseSkinAssets();
    Engine::Routine PhotographHud();
    Engine::Routine Capture(std::string file);
    void WriteReport();

    MainMenuController* Menu() const;
    /// Asked for again after every wait, in case the menu has gone with its scene.
    MainMenuController& RequireMenu() const;
    ArenaGameDirector* BuiltDirector() const;

    BenchmarkRun& _run;
    Step6UiQaReport _report;
};

MainMenuController* Step6UiQa::Menu() const {
    auto* menu = _run.Scene.FindComponent<MainMenuController>(Engine::Search::IncludeInactive);
    return menu != nullptr && menu->HasStarted() ? menu : nullptr;
}

MainMenuController& Step6UiQa::RequireMenu() const {
    MainMenuController* menu = Menu();
    if (menu == nullptr) {
        throw BenchmarkError("The main menu closed during the pass");
    }
    return *menu;
}

ArenaGameDirector* Step6UiQa::BuiltDirector() const {
    auto* director = _run.Scene.FindComponent<ArenaGameDirector>();
    return director != nullptr && director->IsBuilt() ? director : nullptr;
}

Engine::Routine Step6UiQa::Capture(std::string file) {
    // Written on another thread; the log names it once it is.
    co_await _run.Output.CaptureAfter(0, std::move(file));
}

Engine::Routine Step6UiQa::FindMenu() {
    for (int attempt = 1; Menu() == nullptr; ++attempt) {
        if (attempt == SearchAttempts) {
            // Without the menu and its screens there is nothing to check, and no report to read.
            Log::Error("[Step6UiQa] MainMenuController not found.");
            throw BenchmarkError("MainMenuController not found");
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine Step6UiQa::ClearSplash() const {
    for (int frame = 0; frame < SplashFrames; ++frame) {
        if (Engine::SceneObject* splash = _run.Scene.Find("PellimoreSplashCanvas")) {
            splash->Destroy();
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine Step6UiQa::CheckGallery() {
    RequireMenu().Showcase().RefreshActiveSkin();
    co_await Engine::WaitFrames(18);
    co_await Capture("01_main_menu_with_skins_row.png");

    RequireMenu().OpenSkinsGallery();
    co_await Engine::WaitFrames(10);
    const MainMenuController& menu = RequireMenu();
    _report.cardCount = menu.SkinsGalleryUi().CardCount();
    _report.mainMenuHiddenWhenSkinsOpen = !menu.IsMainMenuChromeVisible();
    _report.showcaseSuspendedWhenSkinsOpen = menu.Showcase().IsSuspended();
    co_await Capture("02_skins_classic_equipped.png");
}

Engine::Routine Step6UiQa::CheckLockedSkins() {
    bool anyEquipped = false;
    for (const LockedSkin& skin : LockedSkins) {
        UI::SkinsGalleryUI& gallery = RequireMenu().SkinsGalleryUi();
        gallery.FocusSkinById(skin.Id);
        anyEquipped = gallery.TryEquipFocusedSkin() || anyEquipped;
        _report.*skin.Requirement = gallery.DisplayedRequirementText();
        if (skin.Progress != nullptr) {
            _report.*skin.Progress = gallery.DisplayedProgressText();
        }
        co_await Engine::WaitFrames(10);
        co_await Capture(std::string(skin.Still));
    }
    _report.lockedEquipBlockedForAllFour = !anyEquipped;
    RequireMenu().SkinsGalleryUi().Close();
    co_await Engine::WaitFrames(6);
}

Engine::Routine Step6UiQa::RedeemShippedCode() {
    RequireMenu().OpenSettings();
    RequireMenu().SettingsUi().SelectRedeemTab();
    co_await Engine::WaitFrames(6);
    if (const std::optional<std::string> code = FindShippedCodeFor(_run.Services.SkinProgression, CodeSkinId)) {
        _report.redeemSuccess = RequireMenu().SettingsUi().SubmitRedeemCodeForTest(*code).Succeeded();
    }
    co_await Engine::WaitFrames(8);
    co_await Capture("07_options_redeem_tab.png");
    RequireMenu().SettingsUi().Close();
    co_await Engine::WaitFrames(6);
    // Closed, the settings screen has put back the player's display settings.
    co_await _run.ResizeWindow();
}

Engine::Routine Step6UiQa::EquipRedeemedSkin() {
    RequireMenu().OpenSkinsGallery();
    UI::SkinsGalleryUI& shown = RequireMenu().SkinsGalleryUi();
    shown.FocusSkinById(CodeSkinId);
    _report.jubbletonEquippedAfterRedeem = shown.TryEquipFocusedSkin();
    co_await Engine::WaitFrames(12);
    co_await Capture("08_skins_jubbleton_party_unlocked_equipped.png");

    UI::SkinsGalleryUI& gallery = RequireMenu().SkinsGalleryUi();
    gallery.FocusSkinById(BaselineSkinId);
    gallery.TryEquipFocusedSkin();
    gallery.Close();
    co_await Engine::WaitFrames(4);
}

Engine::Routine Step6UiQa::ReleaseSkinAssets() {
    Core::Skins::SkinAssetLoader& loader = _run.Services.SkinLoader;
    if (loader.UnloadUnusedSkinAssetsIfNeeded(true)) {
        while (loader.IsUnloading()) {
            co_await Engine::NextFrame();
        }
    }
    _report.finalLazyVisuals = loader.LoadedLazyVisualCount();
    _report.finalLazyVfx = loader.LoadedLazyVfxCount();
    _report.finalLazyAudio = loader.LoadedLazyAudioCount();
}

Engine::Routine Step6UiQa::PhotographHud() {
    co_await _run.LoadScene(ArenaScene);
    for (int attempt = 1; BuiltDirector() == nullptr; ++attempt) {
        if (attempt == SearchAttempts) {
            Log::Warning("[Step6UiQa] ArenaGameDirector not found: the HUD stills are left out.");
            co_return;
        }
        co_await Engine::NextFrame();
    }
    co_await _run.ResizeWindow();
    co_await Engine::WaitFrames(8);
    co_await Capture("09_hud_level_1.png");

    // The HUD writes the level again in every frame's step, so the change comes after it, in the frame photographed.
    co_await Engine::NextFrame();
    if (const ArenaGameDirector* director = BuiltDirector()) {
        if (const Engine::UiNode* console = director->Screens().Hud.Find("ChampionConsole")) {
            if (auto* level = console->Find<Engine::UiText>("LevelTxt")) {
                level->SetText("15");
            }
        }
    }
    co_await Capture("10_hud_level_15.png");
}

void Step6UiQa::WriteReport() {
    _report.capturedFiles = _run.Output.WrittenStills();
    for (const std::string& still : _report.capturedFiles) {
        Log::Info("[Step6UiQa] Captured {}", _run.Output.PathOf(still));
    }
    _report.passed = _report.Passes();
    if (_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        Log::Info("[Step6UiQa] COMPLETE passed={} shots={} lazy=({},{},{}) -> {}", TrueOrFalse(_report.passed),
                  _report.capturedFiles.size(), _report.finalLazyVisuals, _report.finalLazyVfx, _report.finalLazyAudio,
                  _run.Output.PathOf(ReportFile));
    }
}

Engine::Routine Step6UiQa::Run() {
    const IsolatedProgress progress(_run.Services.SkinProgression, _run.Output.PathOf(IsolatedProgressFile));
    const PointerWithdrawn noPointer(_run.Context.Input);
    co_await _run.LoadScene(MainMenuScene);
    co_await FindMenu();
    // The menu applies the player's display settings as it starts, and with them another window; so do the settings
    // screen as it closes and the arena as it starts.
    co_await _run.ResizeWindow();
    co_await ClearSplash();

    co_await CheckGallery();
    co_await CheckLockedSkins();
    co_await RedeemShippedCode();
    co_await EquipRedeemedSkin();
    co_await ReleaseSkinAssets();
    co_await PhotographHud();
    WriteReport();
}

} // namespace

Engine::Routine RunZarnStep6UiQaCoroutine(BenchmarkRun& run) {
    Step6UiQa pass(run);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
