/*
 * Plays staged moments of a run through the whole HUD and checks what the player would see: texts,
 * fills, colours, visibility and placement. A test changes the Staged run, then Refresh runs a
 * frame and hands the HUD a new snapshot, so a staged change needs a Refresh before it can be
 * checked. Parts are looked up by name in the node tree. Animations run on although the game clock
 * stands still, at 60 frames a second. The last tests check the minimap's fog rule and the
 * performance panel without the HUD.
 */
#include "ui/hud/GameplayHUD.h"

#include "core/ArtBible.h"
#include "core/world/QuarnFogOfWar.h"
#include "engine/render/Material.h"
#include "persistence/SettingsData.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "ui/StagedRun.h"
#include "ui/hud/MinimapCameraFrustumGraphic.h"
#include "ui/hud/MinimapPips.h"
#include "ui/hud/PerfHudOverlay.h"
#include "ui/hud/QuarnMinimapUI.h"
#include "ui/hud/ZarnOverheadHealthBar.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using Core::EnemyArchetypeId;
using Testing::Near;

/// With no art at all, and with the game's clock stopped, which must make no difference.
class HudTest : public ToolkitTest {
protected:
    HudTest() { Game.GetTime().SetTimeScale(0.0f); }

    void Refresh(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Game.RunFrames();
            Hud.UpdateHud(Staged.Frame());
        }
    }

    template <typename T = UiImage>
    T& Part(std::string_view name, std::string_view within = "Hud") const {
        // Both names must exist, since the results are dereferenced at once. The outer name tells
        // apart parts that share a name, as HpTxt does in the desktop and mobile layouts.
        return *Root.Find(within)->Find<T>(name);
    }
    std::string Text(std::string_view name, std::string_view within = "Hud") const {
        return Part<UiText>(name, within).GetText();
    }
    OnClick Note(char letter) {
        return [this, letter] { Clicked += letter; };
    }

    Testing::StagedRun Staged;
    std::string Clicked;
    GameplayHUD& Hud = Root.Add<GameplayHUD>("Hud", Place::Fill(), Ui, Game.GetContext(),
                                             HudActions{Note('s'), Note('p'), Note('i'), Note('r')});
};

TEST_F(HudTest, ShowsHealthShieldAndRegeneration) {
    Staged.Logic.TryCastSpell(Core::SpellSlots::W, {});
    const float shield = Staged.Logic.CurrentShield();
    // Sixty frames let the eased fill settle. With a shield on top of full health the bar spans
    // 540 plus the shield, so health fills only its share.
    Refresh(60);
    EXPECT_EQ(Text("HpTxt", "DesktopHUD"), fmt::format("540 / 540 (+{})", CeilToInt(shield)));
    EXPECT_NEAR(Part("HpFill", "DesktopHUD").FillAmount(), 540.0f / (540.0f + shield), 1e-4f);
    EXPECT_TRUE(Part("ShieldOverlay", "DesktopHUD").IsEnabled());

    Staged.Logic.TryTakeDamage(400.0f, false);
    // Healing 0.125 a frame at 60 frames a second makes the 7.5 a second shown below, measured
    // over more than two seconds.
    for (int frame = 0; frame < 130; ++frame) {
        Staged.Logic.Heal(0.125f);
        Refresh();
    }
    EXPECT_FALSE(Part("ShieldOverlay", "DesktopHUD").IsEnabled());
    EXPECT_EQ(Text("HpRegenTxt"), "+7.5");
    Staged.Logic.Heal(1000.0f);
    Refresh();
    EXPECT_EQ(Text("HpRegenTxt"), "");
    EXPECT_TRUE(Part("HpHealFlash", "DesktopHUD").IsEnabled());
}

TEST_F(HudTest, ShowsStatisticsItemsAndWhichSpellsWillFear) {
    Staged.Give("boots");
    Staged.Give("grimlet_seal");
    Refresh();
    EXPECT_FALSE(Part("StackBadge", "ItemSlot_1").IsActive());

    Staged.Inventory.AddGrimletSealKillCredit(15);
    // Selling the boots for 245 moves the seal from slot 1 to slot 0, badge included, and leaves
    // slot 1 without an icon.
    Staged.Inventory.TrySell(0);
    // 6.25 and 40.5 lie exactly halfway at the precision shown, and both come out with the even
    // digit: 6.2 and 40.
    Staged.Stats.SetBase(Core::StatType::MoveSpeed, 6.25f);
    Staged.Stats.SetBase(Core::StatType::Armor, 40.5f);
    Staged.OpenDive();
    Staged.Logic.TryCastSpell(Core::SpellSlots::W, {});
    Staged.Logic.Doom().AddDoom(1.0f);
    Refresh();

    EXPECT_EQ(Text("GoldTxt"), "245 G");
    EXPECT_EQ(Text("StatValue", "StatCell_1"), "40");
    EXPECT_EQ(Text("StatValue", "StatCell_3"), "6.2");
    EXPECT_TRUE(Part("StackBadge", "ItemSlot_0").IsActive());
    EXPECT_EQ(Text("StackTxt", "ItemSlot_0"), "3");
    EXPECT_FALSE(Part("ItemIcon", "ItemSlot_1").IsEnabled());
    EXPECT_EQ(Text("DoomXpTxt"), "DOOM READY");
    EXPECT_TRUE(Part("DoomRim", "SpellSlot_0").IsEnabled());
    EXPECT_FALSE(Part("DoomRim", "SpellSlot_1").IsEnabled());
    EXPECT_FALSE(Part("DoomRim", "SpellSlot_4").IsEnabled());
    EXPECT_EQ(Text("CdTxt", "SpellSlot_3"), "DIVE!");
    EXPECT_EQ(Part("CdMask", "SpellSlot_3").FillAmount(), 0.0f);
}

TEST_F(HudTest, MeasuresAWaveAgainstTheMostItHeldAndFollowsTheLayout) {
    const int toSpawn = Staged.Waves.RemainingToSpawn();
    Refresh();
    // Nothing has been beaten yet, but the bar starts with a stub of 0.06 rather than empty.
    EXPECT_FLOAT_EQ(Part("WaveProgFill").FillAmount(), 0.06f);
    // With N still to spawn and N on the field, the most the wave has held is 2N. Clearing the
    // field leaves N, so the bar stands at half.
    Staged.AddHorde(toSpawn);
    Refresh();
    Staged.Enemies.clear();
    Refresh();
    EXPECT_FLOAT_EQ(Part("WaveProgFill").FillAmount(), 0.5f);
    EXPECT_EQ(Text("RemTxt"), fmt::format("Remaining: {}", toSpawn));

    Profile.SetTouchControlsEnabled(true);
    Refresh();
    EXPECT_FALSE(Root.Find("DesktopHUD")->IsActive());
    EXPECT_EQ(Text("RemTxt", "MobileHUD"), fmt::format("{} LEFT", toSpawn));
    EXPECT_EQ(Text("HpTxt", "MobileHUD"), "540 / 540");
    EXPECT_EQ(Text("RecallCancelHint"), "TAP X / MOVE TO CANCEL");
    EXPECT_THAT(Hud.Minimap().Size(), Near(Vec2(160.0f), 0.01f));
}

TEST_F(HudTest, OnAPhoneTheFountainPillMakesWayForTheIntermissionBar) {
    Profile.SetTouchControlsEnabled(true);
    Staged.InFountain = true;
    Refresh();
    const UiNode& pill = Part("FountainHintPill");
    EXPECT_EQ(pill.Placement().Position.y, -104.0f);

    Staged.InFountain = false;
    Staged.ClearWave();
    Refresh();
    EXPECT_EQ(Text("InterTxt"), "NEXT WAVE IN 12.5s");
    EXPECT_EQ(Text("FountainHint"), "FOUNTAIN SANCTUARY  •  TAP SHOP");
    EXPECT_TRUE(pill.IsShown());
    // Screen y grows upwards, so the pill's top lying under the bar's bottom edge means the two
    // don't overlap.
    EXPECT_LT(pill.ScreenRect().Max.y, Part("IntermissionBar").ScreenRect().Min.y);

    Staged.Waves.SkipIntermission();
    Refresh();
    EXPECT_FALSE(pill.IsShown());
    EXPECT_EQ(pill.Placement().Position.y, -104.0f);
}

TEST_F(HudTest, TheMilestoneBannerDropsBelowWhatHangsAtTheTop) {
    const UiNode& banner = Part("MilestoneBanner");
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        Profile.SetTouchControlsEnabled(phone);
        Staged.ClearWave();
        Hud.ShowMilestone("WAVE 1 CLEARED!");
        Refresh(20);
        ASSERT_TRUE(banner.IsShown());
        EXPECT_LT(banner.ScreenRect().Max.y, Part("IntermissionBar").ScreenRect().Min.y);
        if (phone) {
            EXPECT_LT(banner.ScreenRect().Max.y, Part("FountainHintPill").ScreenRect().Min.y);
        }

        Staged.Waves.SkipIntermission();
        Refresh();
        EXPECT_EQ(banner.Placement().Position, Vec2(0.0f));
        // Outlasts the banner, which is gone within 90 frames, so the phone pass starts with none
        // showing.
        Refresh(90);
    }
}

TEST_F(HudTest, AMilestoneBannerPutAwayStaysAway) {
    Hud.ShowMilestone("DOOM OVERDRIVE!");
    Refresh(2);
    ASSERT_TRUE(Hud.IsMilestoneBannerActive());
    // The banner is switched off from outside in mid-play. Later updates must end the
    // announcement, flash included, and not switch it on again.
    Part("MilestoneBanner").SetActive(false);
    Refresh(10);
    EXPECT_FALSE(Hud.IsMilestoneBannerActive());
    EXPECT_EQ(Part("MilestoneFlash").GetColor().A, 0.0f);

    // The next announcement shows as ever.
    Hud.ShowMilestone("LEVEL 2");
    Refresh();
    EXPECT_TRUE(Hud.IsMilestoneBannerActive());
}

TEST_F(HudTest, ButtonsCallBackAndHintsNameTheKeys) {
    Staged.ClearWave();
    // A hundredth of a second is left, which reads 0.1s and not 0.0s. A black beam counts as no
    // colour, so the bar turns cyan.
    Staged.Recall = RecallChannel{.Elapsed = 3.99f, .Duration = 4.0f, .BeamColor = Colors::Black};
    Hud.SetKeyLabels({.Recall = "G", .Shop = "TAB"});
    // A blank label keeps the key already shown: G and TAB from the call before, and F for the
    // potion, which neither call names.
    Hud.SetKeyLabels({.Potion = " ", .Recall = "", .Shop = ""});
    Refresh();
    EXPECT_EQ(Text("Key", "PotionSlot"), "F");
    EXPECT_EQ(Text("RecallCancelHint"), "[G] / MOVE TO CANCEL");
    EXPECT_EQ(Text("FountainHint"), "FOUNTAIN SANCTUARY  •  PRESS [TAB] FOR SHOP");
    EXPECT_EQ(Text("RecallTimer"), "0.1s");
    EXPECT_THAT(Part("RecallBarFill").GetColor(), Near(Core::ArtBible::FountainCyan, 0.1f));

    for (const char* button : {"ShopBtn", "PauseBtn", "SkipBtn", "RecallCancelBtn"}) {
        Click(Part(button));
    }
    EXPECT_EQ(Clicked, "spir");
    EXPECT_FALSE(Game.GetContext().Ui.IsOverUi(Part<UiNode>("ChampionConsole").ScreenRect().Center()));
}

TEST_F(HudTest, SettingsAndTheWindowResizeIt) {
    Persistence::SettingsData settings;
    // The scale is capped at 1.15, so the console's 1220 becomes 1403 and not 2440.
    settings.HudScale = 2.0f;
    settings.ShowMinimap = false;
    Hud.ApplyUiSettings(settings);
    EXPECT_FALSE(Hud.Minimap().IsActive());
    EXPECT_NEAR(Part<UiNode>("ChampionConsole").ScreenRect().Width(), 1403.0f, 0.1f);

    Resize(1440, 1080);
    // At this window size the unscaled widths are 192 and 960; times 1.15 they give 220.8 and
    // 1104.
    EXPECT_NEAR(Hud.Minimap().Footprint(), 220.8f, 0.01f);
    EXPECT_NEAR(Part<UiNode>("ChampionConsole").RectIn(Hud).Width(), 1104.0f, 0.1f);
}

TEST_F(HudTest, OnAPhoneThePerformancePanelHangsBelowTheWholeTopLeftBlock) {
    Profile.SetTouchControlsEnabled(true);
    Persistence::SettingsData settings;
    settings.HudScale = 1.15f;
    Hud.ApplyUiSettings(settings);
    auto& perf =
        Root.Add<PerfHudOverlay>("Perf", Place::Fill(), Ui, Engine::GraphicsFacts{}, [] { return PerfCounts{}; });
    perf.SetVisible(true);
    Refresh();
    EXPECT_GT(Part<UiNode>("MobileTopLeft").ScreenRect().Min.y, Part<UiNode>("PerfOverlay", "Perf").ScreenRect().Max.y);
}

TEST_F(HudTest, EachBossHasATrailOfItsOwn) {
    Core::EnemySimAgent& boss = Staged.AddEnemy({}, EnemyArchetypeId::MiniBossCorvessa);
    boss.Def.DisplayName = "Corvessa";
    boss.Hp = boss.MaxHp = 2000.0f;
    boss.Shield = 500.0f;
    Staged.Boss = &boss;
    // The bar spans health and shield together, 2500 here, so the trail starts at 2000 / 2500 =
    // 0.8.
    Refresh();
    EXPECT_EQ(Text("BossName"), "CORVESSA  •  2000 HP (+500)");

    boss.Shield = 0.0f;
    boss.Hp = 1000.0f;
    // The fill drops to 1000 / 2000 at once, but five frames are too few for the trail to leave
    // 0.8.
    Refresh(5);
    EXPECT_FLOAT_EQ(Part("BossFill").FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Part("BossDrain").FillAmount(), 0.8f);
    // The same agent under a new id counts as another boss, whose trail starts at the current fill
    // of 0.5.
    ++boss.Id;
    Refresh();
    EXPECT_FLOAT_EQ(Part("BossDrain").FillAmount(), 0.5f);
    boss.Alive = false;
    Refresh();
    EXPECT_FALSE(Part("BossBar").IsActive());
}

TEST_F(HudTest, AnnouncementsAndTheComboPlayOutAndSettle) {
    // A plain wave title goes to the wave banner, so the milestone banner stays off.
    Hud.ShowMilestone("WAVE 2");
    for (int kill = 0; kill < 3; ++kill) {
        EXPECT_FALSE(Part("MassacreWidget").IsActive());
        Staged.Logic.Massacre().RegisterKill(false, false);
        Refresh();
    }
    EXPECT_EQ(Text("ComboCount"), "x3");
    EXPECT_GT(Part("MassacreWidget").Scale().x, 1.1f);
    EXPECT_GT(Part("WaveBanner").Scale().x, 1.0f);
    EXPECT_FALSE(Hud.IsMilestoneBannerActive());

    Hud.ShowMilestone("LEVEL 2");
    Refresh(30);
    // Cuts in on LEVEL 2 and starts both the flash and the lifetime afresh. Counted from here the
    // banner is still up after 85 frames and gone after 88.
    Hud.ShowMilestone("LEVEL 3");
    Refresh();
    EXPECT_NEAR(Part("MilestoneFlash").GetColor().A, 0.194f, 0.001f);
    Refresh(84);
    EXPECT_TRUE(Hud.IsMilestoneBannerActive());
    Refresh(3);
    EXPECT_FALSE(Hud.IsMilestoneBannerActive());
    EXPECT_EQ(Part("MassacreWidget").Scale().x, 1.0f);
    EXPECT_EQ(Part("WaveBanner").Scale().x, 1.0f);
}

TEST_F(HudTest, WhatHangsFromTheTopWaitsUnseenBehindAnAugmentHand) {
    // A node can count as shown and still be invisible through its own group alpha or a parent's,
    // so the whole chain is walked.
    const auto seen = [this](std::string_view name) {
        const UiNode& node = Part<UiNode>(name);
        for (const UiNode* outer = &node; outer != nullptr; outer = outer->Parent()) {
            if (outer->GroupAlpha() <= 0.0f) {
                return false;
            }
        }
        return node.IsShown();
    };
    const char* const hanging[]{"BossBar", "IntermissionBar", "FountainHintPill", "MilestoneBanner"};
    Staged.Boss = &Staged.AddEnemy({30.0f, 0.0f}, EnemyArchetypeId::BossElementalDragon);
    Staged.ClearWave();
    Hud.ShowMilestone("LEVEL 2!");
    Staged.AugmentHandOpen = true;
    Refresh();
    for (const char* name : hanging) {
        EXPECT_FALSE(seen(name)) << name;
    }
    EXPECT_FALSE(seen("MilestoneFlash"));
    EXPECT_TRUE(seen("WaveBanner"));

    Staged.AugmentHandOpen = false;
    Refresh();
    for (const char* name : hanging) {
        EXPECT_TRUE(seen(name)) << name;
    }
    EXPECT_EQ(Text("BanTxt"), "LEVEL 2!");
}

TEST_F(HudTest, TheOverheadBarShowsOverALivingChampionInView) {
    const UiNode& bar = Hud.OverheadBar();
    Refresh();
    EXPECT_FALSE(bar.IsShown());

    // Level with his head and ten metres off, where a metre is 54 pixels.
    auto& camera = Game.Spawn<Engine::Camera>();
    camera.FieldOfView = 90.0f;
    camera.GetTransform().SetPosition({0.0f, 2.16f, -10.0f});
    // The screen's right edge is 960 pixels from its centre. At x 19.1 he is 1031 pixels out,
    // still within the margin allowed; at 19.4 he is 1048 out and past it. A ground y of -11 lies
    // behind the camera at -10. The last case brings the bar back and leaves him at x 2.
    const std::pair<Vec2, bool> cases[]{{{19.1f, 0}, true}, {{19.4f, 0}, false}, {{0, -11}, false}, {{2, 0}, true}};
    for (const auto& [position, shown] : cases) {
        Staged.Position = position;
        Refresh();
        EXPECT_EQ(bar.IsShown(), shown) << position.x;
    }
    // His head is at 960 + 2 * 54 = 1068 across, so the bar starts 79 pixels to its left.
    EXPECT_THAT(bar.ScreenRect().Min, Near(Vec2(989.0f, 540.0f), 0.01f));

    Staged.Logic.TryTakeDamage(1e6f, false);
    Refresh();
    EXPECT_FALSE(bar.IsShown());
}

TEST_F(HudTest, TheMinimapMarksStructuresThatHaveASideAndCapsItsPips) {
    // Three labels qualify, with a structure and a colour in either case. Turret_SW_Inner names no
    // side, and Rock_Red is no structure.
    for (const char* label : {"Nexus_Red", "turret_BLUE_Mid", "Turret_SW_Inner", "Rock_Red", "Inhibitor_Red"}) {
        Staged.Map.Obstacles.push_back({.Label = label, .Center = {65.0f, -100.0f}});
    }
    Staged.Facing = {1.0f, 0.0f};
    Staged.AddHorde(200);
    Refresh();
    EXPECT_EQ(Hud.Minimap().StructureMarkerCount(), 3);
    EXPECT_EQ(Part<UiNode>("StructuresLayer").Children().back()->Name(), "Nexus_Red");
    // The map spans 130 metres about the origin: x is (65 + 65) / 130 = 1, while y, (-100 + 65) /
    // 130, falls below zero and is held at the edge.
    EXPECT_THAT(Part("Nexus_Red").Placement().AnchorMin, Near(Vec2(1.0f, 0.0f)));
    EXPECT_FLOAT_EQ(Part("ZarnArrow").Rotation(), -90.0f);
    EXPECT_TRUE(Part("MobPip_95").IsEnabled());
    EXPECT_TRUE(Part("BossHalo_5").IsEnabled());
    EXPECT_FALSE(Part("BossHalo_6").IsEnabled());

    // What remains is a dead enemy, a null and a living one. Pips are handed out from index 0
    // without gaps, so the living one takes MobPip_0.
    Staged.Enemies.resize(2);
    Staged.Agents.front().Alive = false;
    Staged.Enemies.insert(Staged.Enemies.begin() + 1, nullptr);
    Refresh();
    EXPECT_TRUE(Part("MobPip_0").IsEnabled());
    EXPECT_FALSE(Part("MobPip_1").IsEnabled());
    EXPECT_FALSE(Part("BossHalo_0").IsEnabled());
}

TEST_F(HudTest, TheMinimapFogDrawsWithACopyOfTheSharedMaterialUnderItsOwnName) {
    const auto shared = std::make_shared<Engine::Material>(nullptr, "Mat_MinimapFogOverlay");
    // Has to come before the minimap is added, since the material is looked up while the minimap
    // is being built.
    Game.GetAssets().Put("UI/Phase7C/Mat_MinimapFogOverlay", shared);
    auto& minimap = Root.Add<QuarnMinimapUI>("FoggedMinimap", Place::Fill(), Ui, Game.GetContext());

    const auto& own = minimap.Find<UiImage>("MinimapFogOverlay")->GetMaterial();
    ASSERT_TRUE(minimap.HasFogOverlay());
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "MinimapFogOverlay_Instance");
    EXPECT_EQ(shared->Name(), "Mat_MinimapFogOverlay");
}

TEST_F(HudTest, TheCameraOutlineNeedsAllFourCornersOnTheGround) {
    auto& outline = Part<MinimapCameraFrustumGraphic>("CameraFrustum");
    auto& camera = Game.Spawn<Engine::Camera>();
    camera.FieldOfView = 90.0f;
    // Looking straight down from 18 metres, the view reaches 18 metres up and down the map and 32
    // to each side. Corner 0 lies at (60 - 32, -18), which is (93, 47) once shifted by 65. Corner
    // 2 would be at 157 / 130 = 1.21 across and is held at 1.15.
    camera.GetTransform().SetPositionAndRotation({60.0f, 18.0f, 0.0f}, Euler(90, 0, 0));
    Refresh();
    ASSERT_TRUE(outline.ShownCorners());
    EXPECT_THAT((*outline.ShownCorners())[0], Near(Vec2(93.0f, 47.0f) / 130.0f));
    EXPECT_THAT((*outline.ShownCorners())[2], Near(Vec2(1.15f, 83.0f / 130.0f)));

    // The view opens 45 degrees above an axis tilted down by 30, so the top corners look over the
    // horizon and meet no ground.
    camera.GetTransform().SetRotation(Euler(30, 0, 0));
    Refresh();
    EXPECT_TRUE(outline.Mesh().Quads().empty());
}

TEST(MinimapFog, HidesAllButBossesAndNearbyMiniBossesInTheOpen) {
    Testing::StagedRun run;
    run.Map.NavGrid = Testing::OpenGrid(100);
    Testing::PlantBrush(run.Map.NavGrid, {8, 58}, {12, 62}, 3);
    Core::QuarnFogOfWar fog(run.Map.NavGrid);
    run.Fog = &fog;
    run.Position = {10.0f, 10.0f};
    fog.UpdateVision(run.Position, 0.0f);

    struct Case {
        EnemyArchetypeId kind;
        Vec2 position;
        bool shown;
    };
    // From (10, 10) the minion 10 metres off is in sight and the one 50 metres off is not. A
    // mini-boss shows at 50 metres in the open, but not at 70, nor at 50 inside the brush around
    // (10, 60). The dragon shows from 120 metres.
    for (const auto& [kind, position, shown] : {
             Case{EnemyArchetypeId::MeleeMinion, {20, 10}, true},
             Case{EnemyArchetypeId::MeleeMinion, {60, 10}, false},
             Case{EnemyArchetypeId::MiniBossCorvessa, {60, 10}, true},
             Case{EnemyArchetypeId::MiniBossCorvessa, {80, 10}, false},
             Case{EnemyArchetypeId::MiniBossCorvessa, {10, 60}, false},
             Case{EnemyArchetypeId::BossElementalDragon, {95, 95}, true},
         }) {
        const Core::EnemySimAgent& enemy = run.AddEnemy(position, kind);
        EXPECT_EQ(ShowsOnMinimap(enemy, run.Frame()), shown) << position.x << ", " << position.y;
    }
}

using PerfOverlay = ToolkitTest;

TEST_F(PerfOverlay, ShowsTheDeviceNameLiterallyAndCutBetweenCharacters) {
    const Engine::GraphicsFacts graphics{.DeviceName = "<color=#FF0000>Gräfix<b> 1234äöü and more", .ApiName = "GL"};
    auto& overlay = Root.Add<PerfHudOverlay>("Perf", Place::Fill(), Ui, graphics, [] { return PerfCounts{3, 8, 40}; });
    Game.RunSeconds(1.0f);
    Game.RunFrame(0.8f);
    Game.Tap(Engine::Key::F3);

    const UiText& label = *overlay.Find<UiText>("PerfTxt");
    EXPECT_TRUE(label.IsShown());
    EXPECT_FALSE(label.Format().Markup);
    // Tags are printed as they come. In UTF-8 the letters ä and ö take two bytes each, and the cut
    // falls between them.
    EXPECT_EQ(label.GetText(), "FPS: 60 (16.7 ms)  |  Quarn: 3/8  |  Mobs: 40\nGL • <color=#FF0000>Gräfix<b> 1234ä");
    Game.Tap(Engine::Key::F3);
    EXPECT_FALSE(label.IsShown());
}

} // namespace
} // namespace Tarnwick::UI
