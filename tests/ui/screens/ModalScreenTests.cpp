/*
 * Plays the augment hand, the shop, and the pause and summary screens with keys, pad, mouse and
 * touch. One group of tests uses callbacks that note a letter, so the order and number of calls
 * can be read from Calls. The other puts screens over a real champion and pauses the clock under a
 * named reason, which the screen's callback lifts again. There the press that closes a screen must
 * not reach the champion as well, while a later press must.
 */
#include "core/ArtBible.h"
#include "player/combat/ChampionFixture.h"
#include "ui/StagedRun.h"
#include "ui/screens/BoonSelectionUI.h"
#include "ui/screens/PauseAndSummaryUI.h"
#include "ui/screens/ShopUI.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using Engine::GamepadButton;
using Engine::Key;

const Core::AugmentDefinition Stacking{.Id = "a", .Title = "A", .Description = "", .MaxStacks = 3};
const Core::AugmentDefinition Keystone{.Id = "b", .Title = "B", .Description = "", .Rarity = Core::AugmentRarity::Epic};
const std::array Hand{&Stacking, &Keystone};

class ModalTest : public ToolkitTest {
protected:
    UiText& Label(std::string_view name, std::string_view within) const {
        return *Root.Find(within)->Find<UiText>(name);
    }
    OnClick Note(char letter) {
        return [this, letter] { Calls += letter; };
    }

    std::string Calls;
};

class AugmentChoice : public ModalTest {
protected:
    /// Every pick opens another hand at once.
    void Deal() {
        // The hand has to be closed before the callback runs, because the callback opens the next
        // one. The last function gives the stacks already held, 2, so the stacking card offers
        // rank 3 of 3.
        Boons.Show(
            Hand,
            [this](const Core::AugmentDefinition& augment) {
                Calls += Boons.IsOpen() ? "still open" : augment.Id;
                Deal();
            },
            [](std::string_view) { return 2; });
    }

    BoonSelectionUI& Boons = Root.Add<BoonSelectionUI>("Boons", Place::Fill(), Ui);
};

TEST_F(AugmentChoice, AShortHandShowsAndTakesOnlyItsOwnCards) {
    Deal();
    EXPECT_EQ(Label("ArchetypeTag", "CardBtn_0").GetText(), "SPELLCRAFT  •  RANK 3/3");
    EXPECT_EQ(Label("ArchetypeTag", "CardBtn_1").GetText(), "SPELLCRAFT  •  KEYSTONE");
    EXPECT_EQ(Label("Rarity", "CardBtn_1").GetText(), "EPIC KEYSTONE");
    EXPECT_FALSE(Root.Find("CardBtn_2")->IsShown());
    EXPECT_EQ(Focused(), Root.Find("CardBtn_1"));

    // With no third card Digit3 does nothing. Right wraps from card 1 to card 0, past the hidden
    // one, so South picks a; the click then picks b from the next hand. After Hide, Digit1 finds
    // nothing to pick.
    Game.Tap(Key::Digit3);
    Game.Tap(Key::RightArrow);
    Game.Tap(GamepadButton::South);
    Click(*Root.Find("CardBtn_1"));
    Boons.Hide();
    Game.Tap(Key::Digit1);
    EXPECT_EQ(Calls, "ab");
}

TEST_F(AugmentChoice, OneFramesPressesPickFromOneHand) {
    Deal();
    // The key stays down for 30 frames with a new hand already open, yet it picks once.
    Game.Feed().Press(Key::Digit1);
    Game.RunFrames(30);
    EXPECT_EQ(Calls, "a");

    // Enter takes the focused card 1 and Digit2 takes the same card by number; together they may
    // add only one b.
    Game.Feed().Press(Key::Enter);
    Game.Feed().Press(Key::Digit2);
    Game.RunFrames(30);
    EXPECT_EQ(Calls, "ab");
}

/// The real champion, under screens that pause and resume him as the run does.
class PressesUnderAModal : public Player::ChampionTest {
protected:
    // The screens were built with ui and inventory, which are destroyed before the base's scene,
    // so the scene is emptied first.
    ~PressesUnderAModal() override { Game.GetScene().Clear(); }

    Core::UiPlatformProfile profile;
    UiTheme theme{Game.GetAssets()};
    UiFactory ui{theme, profile, nullptr};
    UiNode& root = UiFactory::CreateRootCanvas(Game.GetScene(), "Canvas").Root();
    Core::InventoryManager inventory{champion.Stats()};
};

TEST_F(PressesUnderAModal, TheKeyThatPicksAnAugmentDoesNotCast) {
    Persistence::SettingsData settings;
    settings.Keybinds = Persistence::KeybindProfile::CreateDefaults();
    Persistence::KeybindProfile::RebindPrimary(settings.Keybinds, Persistence::GameActionId::SpellQ, "Key:Digit1");
    input.ApplySettings(settings);
    auto& boons = root.Add<BoonSelectionUI>("Boons", Place::Fill(), ui);
    // The pick lifts this pause while Digit1, now also bound to Q, has only just been pressed. The
    // champion must not take that press as his.
    time.PushPause("Boon");
    boons.Show(Hand, [this](const Core::AugmentDefinition&) { time.PopPause("Boon"); });

    Game.Tap(Key::Digit1);
    Game.RunFrames(5);
    EXPECT_FALSE(boons.IsOpen());
    EXPECT_EQ(logic.GetSpellCooldownRemaining(0), 0.0f);
    Game.Tap(Key::Digit1);
    EXPECT_GT(logic.GetSpellCooldownRemaining(0), 0.0f);
}

TEST_F(PressesUnderAModal, TheButtonThatConfirmsACardDoesNotAttackUntilPressedAgain) {
    auto& boons = root.Add<BoonSelectionUI>("Boons", Place::Fill(), ui);
    time.PushPause("Boon");
    boons.Show(Hand, [this](const Core::AugmentDefinition&) { time.PopPause("Boon"); });
    Game.RunFrames();

    // South stays down beyond the end of the pause, and holding it must not turn the confirmation
    // into an attack.
    Game.Feed().Press(GamepadButton::South);
    Game.RunFrames(10);
    EXPECT_FALSE(boons.IsOpen());
    EXPECT_FALSE(logic.IsInBasicWindup());
    Game.Feed().Release(GamepadButton::South);
    Game.RunFrames();
    Game.Feed().Press(GamepadButton::South);
    Game.RunFrames();
    EXPECT_TRUE(logic.IsInBasicWindup());
}

TEST_F(PressesUnderAModal, ATriggerHeldThroughAHandGoesOnAttacking) {
    auto& boons = root.Add<BoonSelectionUI>("Boons", Place::Fill(), ui);
    // This press comes before the hand opens, so the hold already belongs to the champion and
    // outlives the pause.
    Game.Feed().Press(GamepadButton::RightTrigger);
    Game.RunFrames(30);
    time.PushPause("Boon");
    boons.Show(Hand, [this](const Core::AugmentDefinition&) { time.PopPause("Boon"); });
    Game.RunFrames(3);
    // Counted while paused, so further shots come from after the pick.
    const std::size_t shotsBefore = shots.size();
    ASSERT_GT(shotsBefore, 0U);

    Game.Tap(Key::Digit1);
    Game.RunFrames(30);
    EXPECT_GT(shots.size(), shotsBefore);
}

TEST_F(PressesUnderAModal, TheButtonThatClosesTheShopDoesNotDash) {
    auto& shop = root.Add<ShopUI>("Shop", Place::Fill(), ui, inventory, champion.Stats(),
                                  ShopActions{.OnClose = [this] { time.PopPause("Shop"); }});
    time.PushPause("Shop");
    shop.Open();

    Game.Tap(GamepadButton::East);
    Game.RunFrames(5);
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_EQ(logic.GetDashCooldownRemaining(), 0.0f);
    Game.Tap(GamepadButton::East);
    EXPECT_GT(logic.GetDashCooldownRemaining(), 0.0f);
}

class ItemShop : public ModalTest {
protected:
    Testing::StagedRun Staged;
    std::vector<float> PreviousMaxHp;
    ShopUI& Shop = Root.Add<ShopUI>(
        "Shop", Place::Fill(), Ui, Staged.Inventory, Staged.Stats,
        ShopActions{.OnClose = Note('c'), .OnStatsChanged = [this](float hp) { PreviousMaxHp.push_back(hp); }});
};

TEST_F(ItemShop, TradesAndShowsWhatCanBeAfforded) {
    Staged.Inventory.AddGold(1800);
    Shop.Open();
    // 1800 gold is too little for this item and slot 0 is still empty, so neither click trades or
    // reports a change.
    Click(*Root.Find("ShopItem_umberlash"));
    Click(*Root.Find("InvSlot_0"));
    EXPECT_TRUE(PreviousMaxHp.empty());
    EXPECT_EQ(Label("Price", "ShopItem_umberlash").GetColor(), Core::ArtBible::DangerRed);

    Click(*Root.Find("ShopItem_garnix_crystal"));
    const float raisedMaxHp = Staged.Stats.MaxHp();
    Click(*Root.Find("ShopItem_boots"));
    // Crystal and boots took 800 together. The shoes at 950 are within the 1000 left, so their
    // price is green.
    EXPECT_EQ(Label("Gold", "Shop").GetText(), "1000 GOLD");
    EXPECT_EQ(Label("Price", "ShopItem_wyrdsmith_shoes").GetText(), "950 G*");
    EXPECT_EQ(Label("Price", "ShopItem_wyrdsmith_shoes").GetColor(), UiTheme::LiquidEmerald);

    // Sells the crystal, and the boots move up into slot 0.
    Click(*Root.Find("InvSlot_0"));
    EXPECT_THAT(Label("SlotLbl", "InvSlot_0").GetText(), testing::EndsWith("+245 G</color>"));
    EXPECT_EQ(Label("SlotLbl", "InvSlot_1").GetText(), "Empty Slot");
    EXPECT_GT(raisedMaxHp, 540.0f);
    // Each trade reports the maximum health from before it: 540 at the crystal, the raised value
    // at the boots and again at the sale.
    EXPECT_THAT(PreviousMaxHp, testing::ElementsAre(540.0f, raisedMaxHp, raisedMaxHp));
}

TEST_F(ItemShop, ClosesOnceAndReopensInTheNewLayout) {
    Shop.Open();
    Click(*Root.Find("CloseShop"));
    // The shop is already closed, so this must not call OnClose again.
    Shop.Close();
    EXPECT_EQ(Calls, "c");

    Profile.SetTouchControlsEnabled(true);
    Staged.Give("grimlet_seal");
    Shop.Open();
    EXPECT_EQ(Root.Find("LeftCol"), nullptr);
    EXPECT_EQ(Root.Find("Row_7")->Children().size(), 1U);
    EXPECT_EQ(Label("SlotLbl", "MobInv_0").GetText(), "315G");
    EXPECT_THAT(Label("MobStats", "Shop").GetText(), testing::EndsWith("ARMOR: 14   •   SEAL: 0/10"));
    // Sells the seal, which takes its counter out of the line.
    Game.TapScreen(Root.Find("MobInv_0")->ScreenRect().Center());
    EXPECT_THAT(Label("MobStats", "Shop").GetText(), testing::EndsWith("ARMOR: 14"));
}

class PauseAndSummary : public ModalTest {
protected:
    PauseAndSummaryUI& Screens = Root.Add<PauseAndSummaryUI>(
        "Screens", Place::Fill(), Ui, PauseActions{Note('r'), Note('s'), Note('a'), Note('m'), Note('e')});
};

TEST_F(PauseAndSummary, ThePausePanelCoversLaterScreensAndWrapsAround) {
    // Added after Screens and modal, so without special care it would take the keys.
    CreatePanel(Root, "Later", Place::Fill(), Colors::Black).SetModal(true);
    Screens.SetPauseVisible(true);
    // The panel has four buttons, so the fifth Enter lands on the first again.
    for (int step = 0; step < 5; ++step) {
        Game.Tap(Key::Enter);
        Game.Tap(Key::DownArrow);
    }
    EXPECT_EQ(Calls, "rsamr");
}

TEST_F(PauseAndSummary, ACoveredPausePanelStaysOpenButItsBoxIsUnseenAndOutOfReach) {
    const UiNode& box = *Root.Find("PauseBoxBg");
    Screens.SetPauseVisible(true);
    // Taken while the box is shown, so the later clicks hit the same spot with and without it.
    const Vec2 resume = Root.Find("Btn_RESUME")->ScreenRect().Center();
    Screens.SetPauseCovered(true);
    Game.Click(resume);
    Game.Tap(Key::Enter);
    EXPECT_TRUE(Screens.IsPauseOpen());
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(Calls, "");

    Screens.SetPauseCovered(false);
    EXPECT_TRUE(box.IsShown());
    Game.Click(resume);
    EXPECT_EQ(Calls, "r");

    // Closed while covered, the panel must not come back when the cover is lifted.
    Screens.SetPauseCovered(true);
    Screens.SetPauseVisible(false);
    Screens.SetPauseCovered(false);
    EXPECT_FALSE(Screens.IsPauseOpen() || box.IsShown());
}

TEST_F(PauseAndSummary, ADefeatAfterAVictoryLosesTheGoldAndTheEndlessButton) {
    // The same modal serves both outcomes, so the defeat has to undo the victory's title colours
    // and its extra first button, e.
    Screens.ShowSummary({.VictoryMilestone = true});
    Game.Tap(Key::Enter);
    Screens.HideSummary();

    // 3725.6 seconds are 62 minutes and 5 seconds: minutes run on past 60 and the fraction is
    // dropped.
    Screens.ShowSummary({.Wave = 23, .DurationSeconds = 3725.6f});
    const UiText& title = Label("Title", "SummaryModal");
    EXPECT_EQ(title.GetText(), "DEFEATED IN THE QUARN");
    EXPECT_EQ(title.GetColor(), Core::ArtBible::DangerRed);
    EXPECT_EQ(title.Gradient(), Engine::TextGradient{});
    EXPECT_THAT(Label("Body", "SummaryModal").GetText(), testing::HasSubstr(">62:05<"));
    // Only two buttons remain, so three steps give a, m and a again.
    for (int step = 0; step < 3; ++step) {
        Game.Tap(Key::Enter);
        Game.Tap(Key::DownArrow);
    }
    EXPECT_EQ(Calls, "eama");
}

} // namespace
} // namespace Tarnwick::UI
