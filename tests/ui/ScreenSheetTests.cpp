/*
 * Lays out the interface over a staged run and checks that it fits, once for each screen shape.
 * StageFight fills the run with a busy state, and Shoot lets the widgets catch up with it,
 * measures them and, if a folder is set, saves a picture. The test then walks from the fight
 * through the intermission to the overlay screens, changing the same run as it goes, so its steps
 * depend on their order. No game loop drives the run: whatever the HUD shows was put there by
 * hand.
 */
#include "base/Files.h"
#include "core/rewards/AugmentCatalog.h"
#include "core/world/ArenaMapFile.h"
#include "engine/render/RenderWorld.h"
#include "persistence/SettingsData.h"
#include "ui/StagedRun.h"
#include "ui/hud/GameplayHUD.h"
#include "ui/hud/PerfHudOverlay.h"
#include "ui/screens/BoonSelectionUI.h"
#include "ui/screens/PauseAndSummaryUI.h"
#include "ui/screens/ShopUI.h"
#include "ui/screens/TouchControlsUI.h"
#include "ui/toolkit/ToolkitTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Tarnwick::UI {
namespace {

struct ScreenShape {
    const char* Name;
    Engine::Resolution Size;
    /// The touch layout, on a screen with a notch.
    bool IsPhone = false;
};

// The name printed here also becomes the test's name suffix, so it must be unique among the shapes
// and made of letters, digits or underscores.
void PrintTo(const ScreenShape& shape, std::ostream* stream) {
    *stream << shape.Name;
}

/// Every screen of a run in the game's own art, on each shape of screen. Set TARNWICK_SCREEN_SHEETS to a folder to get
/// the pictures; without it nothing is drawn, and only the layout is checked.
class ScreenSheetSlow : public ToolkitTest, public testing::WithParamInterface<ScreenShape> {
protected:
    static const char* Folder() { return std::getenv("TARNWICK_SCREEN_SHEETS"); }

    // GetParam is static, so it can be used before the bases are built. The widgets are member
    // initializers and therefore already exist when the body sets up Touch.
    ScreenSheetSlow()
        : ToolkitTest({.Assets = Testing::AssetSource::Game, .Draws = Folder() != nullptr, .Size = GetParam().Size}) {
        Profile.SetTouchControlsEnabled(GetParam().IsPhone);
        Touch.ApplySettings({.Visible = GetParam().IsPhone});
        Game.Feed().SetMousePresent(false);
    }

    void StageFight() {
        const auto mapFile = Testing::GameAssetFolder() / fmt::format("{}.json", Core::DefaultArenaMapName);
        Run.Map = *Core::ArenaMapFromText(*Files::Read(mapFile));
        // Must be set before the camera and the horde are added, since both are placed relative to
        // it.
        Run.Position = {-20.0f, -18.0f};
        Run.Facing = {0.6f, 0.8f};
        Engine::Camera& camera = Run.AddCamera(Game);
        camera.Background = Color::Hex(0x3F6B45);
        camera.DrawsSky = camera.PostProcessing = false;

        Run.Waves.JumpToWaveForTest(15);
        Run.AddHorde(60);
        Core::EnemySimAgent& boss = Run.AddEnemy({30.0f, -35.0f}, Core::EnemyArchetypeId::BossElementalDragon);
        // AddEnemy starts the boss at full health, so this leaves the bar at 70 percent. The
        // reference stays valid while more enemies are added.
        boss.Hp *= 0.7f;
        boss.Shield = 300.0f;
        Run.Boss = &boss;
        Run.AddEnemy({-50.0f, 10.0f}, Core::EnemyArchetypeId::MiniBossCorvessa);

        for (const char* item : {"grimlet_seal", "wyrdsmith_shoes", "quorvels_companion", "tazzimor_deathcap"}) {
            Run.Give(item);
        }
        Run.Inventory.AddGold(2240);
        Run.Inventory.AddGrimletSealKillCredit(35);
        Run.Xp.AddXp(4000.0f);
        Run.Logic.TryTakeDamage(220.0f, false);
        Run.OpenDive();
        Run.Logic.TryCastSpell(Core::SpellSlots::W, {});
        Run.Logic.Tick(1.0f);
        Run.Logic.Doom().AddDoom(1.0f);
        for (int kill = 0; kill < 27; ++kill) {
            Run.Logic.Massacre().RegisterKill(false, false);
        }
    }

    /// Lets `screen` settle, and checks that it keeps to the display and its texts to their boxes.
    void Shoot(std::string_view name, UiNode& screen) {
        // The HUD is updated between two frames, so what it writes has been through a frame before
        // it is measured. The long steps give animations 0.6 seconds in all.
        SCOPED_TRACE(name);
        Game.RunFrame(0.3f);
        Hud.UpdateHud(Run.Frame());
        Hud.UpdateHud(Run.Frame());
        Touch.SyncCooldowns(Run.Logic, Run.Inventory);
        Game.RunFrame(0.3f);
        ExpectContained(screen, Root.ScreenRect());
        if (Folder() != nullptr) {
            EXPECT_TRUE(Game.Capture().SavePng(fmt::format("{}/{}_{}.png", Folder(), GetParam().Name, name)));
        }
    }

    // Walks the tree downwards. A hidden node ends the walk, and so does one that clips, because
    // its content may rightly reach past the display.
    static void ExpectContained(UiNode& node, const Rect& display) {
        if (!node.IsShown() || node.ClipsChildren()) {
            return;
        }
        const Rect rect = node.ScreenRect();
        // One unit of slack absorbs rounding: a display from 0 to 1280 accepts edges from -1 to
        // 1281.
        const Rect roomy{display.Min - 1.0f, display.Max + 1.0f};
        EXPECT_TRUE(roomy.Contains(rect.Min) && roomy.Contains(rect.Max)) << node.Name();
        if (auto* text = dynamic_cast<UiText*>(&node)) {
            // Only the width is compared; a text that grows too tall for its box is not noticed
            // here.
            EXPECT_LE(text->Layout().Extent().x, text->Size().x + 1.0f) << text->GetText();
        }
        for (const auto& child : node.Children()) {
            ExpectContained(*child, display);
        }
    }

    // Compares each pair once, so fifteen names give 105 pairs. Every name must exist in the tree,
    // even on shapes that hide it; a pair with a hidden widget passes.
    void ExpectApart(std::initializer_list<std::string_view> names) const {
        for (const auto* first = names.begin(); first != names.end(); ++first) {
            for (const auto* second = first + 1; second != names.end(); ++second) {
                const UiNode& a = *Root.Find(*first);
                const UiNode& b = *Root.Find(*second);
                // The smaller far edge minus the larger near edge. Spans 0 to 100 and 90 to 200
                // overlap by 10; spans that merely touch give 0 and pass.
                const Vec2 overlap =
                    glm::min(a.ScreenRect().Max, b.ScreenRect().Max) - glm::max(a.ScreenRect().Min, b.ScreenRect().Min);
                EXPECT_FALSE(a.IsShown() && b.IsShown() && overlap.x > 0 && overlap.y > 0) << *first << ", " << *second;
            }
        }
    }

    void ExpectHudWidgetsApartAtEveryScale() {
        // Scale 1 comes last, so that the HUD is back at that size for the shots that follow.
        for (const float scale : {0.85f, 1.15f, 1.0f}) {
            Persistence::SettingsData settings;
            settings.HudScale = scale;
            Hud.ApplyUiSettings(settings);
            ExpectApart({"WaveBanner", "TopRightGroup", "ChampionConsole", "MobileTopLeft", "MobGoldPill",
                         "MobPauseBtn", "MobItemStrip", "QuarnMinimap", "BossBar", "IntermissionBar", "MilestoneBanner",
                         "FountainHintPill", "RecallProgressBar", "TouchRightCluster", "JoyBg"});
        }
    }

    // Has to precede the widgets, as the shop's initializer takes its inventory and stats.
    Testing::StagedRun Run;
    // The HUD, touch controls and performance overlay hang from this node and share its inset. The
    // other screens are children of Root and cover the whole display.
    UiNode& Safe = Root.Add("SafeArea", GetParam().IsPhone ? Place::Fill({110, 24}, {-40, 0}) : Place::Fill());
    GameplayHUD& Hud = Safe.Add<GameplayHUD>("Hud", Place::Fill(), Ui, Game.GetContext(), HudActions{});
    TouchControlsUI& Touch =
        Safe.Add<TouchControlsUI>("Touch", Place::Fill(), Ui, Game.GetContext(), TouchActions{}, nullptr);
    // Fixed counts keep the overlay's text the same from run to run.
    PerfHudOverlay& Perf = Safe.Add<PerfHudOverlay>("Perf", Place::Fill(), Ui, Game.GetContext().Platform.Graphics, [] {
        return PerfCounts{112, 256, 180};
    });
    BoonSelectionUI& Boons = Root.Add<BoonSelectionUI>("Boons", Place::Fill(), Ui);
    ShopUI& Shop = Root.Add<ShopUI>("Shop", Place::Fill(), Ui, Run.Inventory, Run.Stats, ShopActions{});
    PauseAndSummaryUI& Pause = Root.Add<PauseAndSummaryUI>("Pause", Place::Fill(), Ui, PauseActions{});
};

/// The wordiest of each rarity.
std::vector<const Core::AugmentDefinition*> WordiestHand() {
    // The rarity is used as an index, so its values must stay below 3. On equal lengths the
    // earlier augment is kept, and a rarity without augments would leave a null.
    std::vector<const Core::AugmentDefinition*> hand(3);
    for (const Core::AugmentDefinition& augment : Core::AugmentCatalog::All()) {
        const auto*& held = hand[static_cast<std::size_t>(augment.Rarity)];
        if (held == nullptr || augment.Description.size() > held->Description.size()) {
            held = &augment;
        }
    }
    return hand;
}

TEST_P(ScreenSheetSlow, EveryScreenFits) {
    StageFight();
    if (GetParam().IsPhone) {
        // This finger stays down through the fight shot and the checks at each scale.
        Game.Feed().BeginTouch(1, Root.Find("Touch_Q")->ScreenRect().Center());
    }
    Hud.ShowMilestone("MINI-BOSS SLAIN!");
    Shoot("fight", Safe);
    // Allows at most 24 overlay batches with the fight's HUD on show, to catch widgets that stop
    // sharing a batch.
    EXPECT_LT(Game.GetContext().Render.Overlay.Batches.size(), 25U);
    ExpectHudWidgetsApartAtEveryScale();
    Game.Feed().EndTouch(1);

    // The frame passes the list and the boss separately, so both must be emptied for the HUD to
    // see no enemies.
    Run.Enemies.clear();
    Run.Boss = nullptr;
    Run.ClearWave();
    // AddDoom adds to what is there, so the amount from the fight is cleared first.
    Run.Logic.Doom().Reset();
    Run.Logic.Doom().AddDoom(0.4f);
    Run.Logic.Tick(4.0f);
    Run.Recall = RecallChannel{.Elapsed = 2.5f};
    Perf.SetVisible(true);
    for (int frame = 0; frame < 3; ++frame) {
        Hud.UpdateHud(Run.Frame());
    }
    Hud.ShowMilestone("WAVE 15 CLEARED!");
    Shoot("intermission", Safe);
    ExpectHudWidgetsApartAtEveryScale();
    Run.Recall.reset();
    Perf.SetVisible(false);

    // The flag tells the HUD that a hand is open, and Show puts up the cards; nothing links the
    // two here. Each screen is closed before the next, since a picture captures the whole display.
    Boons.Show(WordiestHand(), {});
    Run.AugmentHandOpen = true;
    Shoot("augments", Boons);
    Run.AugmentHandOpen = false;
    Boons.Hide();
    Shop.Open();
    Shoot("shop", Shop);
    Shop.Close();
    Pause.SetPauseVisible(true);
    Shoot("pause", Pause);
    Pause.SetPauseVisible(false);
    Pause.ShowSummary({.VictoryMilestone = true, .Wave = 20, .Kills = 1482, .DurationSeconds = 1325, .Level = 18});
    Shoot("victory", Pause);
    Pause.ShowSummary({.Wave = 12, .Kills = 640, .DurationSeconds = 725, .Level = 11, .ItemCount = 4});
    Shoot("defeat", Pause);
}

// With an empty prefix the names read ScreenSheetSlow.EveryScreenFits/720p. Only the phone turns
// on the touch layout.
INSTANTIATE_TEST_SUITE_P(, ScreenSheetSlow,
                         testing::Values(ScreenShape{"720p", {1280, 720}}, ScreenShape{"1080p", {1920, 1080}},
                                         ScreenShape{"wide", {2560, 1080}}, ScreenShape{"square", {1280, 1024}},
                                         ScreenShape{"4k", {3840, 2160}}, ScreenShape{"phone", {2400, 1080}, true}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Tarnwick::UI
