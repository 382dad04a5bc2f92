/*
 * Builds the two blocks of the touch HUD and passes each frame's state on to the widgets in them.
 * The portrait, the bars and the wave banner hang from the upper left; the gold cluster is itself
 * the upper right block and carries the item strip and the combo widget. Sizes are set once in the
 * constructor, after which `Fit` only scales the two blocks and `Refresh` only feeds values.
 */
#include "ui/hud/MobileHud.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "ui/hud/ChampionBars.h"
#include "ui/hud/ComboWidget.h"
#include "ui/hud/GoldCluster.h"
#include "ui/hud/HudChrome.h"
#include "ui/hud/ItemRack.h"
#include "ui/hud/WaveBanner.h"

namespace Tarnwick::UI {

namespace {

constexpr ChampionBarsLayout BarsLayout{.HpBottom = 0.43f, .LowTop = 0.37f, .HpFont = 16.5f, .LowFont = 11.5f};
constexpr WaveBannerStyle WaveStyle{
    .Width = 286.0f, .WaveFont = 17.5f, .RemainingFont = 12.5f, .RemainingFormat = "{} LEFT"};
constexpr GoldClusterStyle GoldStyle{.Prefix = "Mob", .PillSize = {276, 58}, .GoldFont = 24.0f, .ShopFont = 19.0f};

ChampionBars& AddBars(UiFactory& ui, UiNode& block) {
    UiNode& plate = CreateSlicedChrome(block, "MobBarsPlate", Place::Pin({0, 1}, {82, -22}, {404, 72}),
                                       ui[Art::FrameTopRightPill], 72.0f);
    // The portrait spans 0 to 124 across the block and the plate starts at 82, so the first 42
    // units of the plate lie under it. The left inset of 50 starts the bars 8 units clear of it.
    return plate.Add<ChampionBars>("MobBarsZone", Place::Fill({50, 10}, {-20, -10}), ui, BarsLayout);
}

/// Returns the text in its level gem.
UiText& AddPortrait(UiFactory& ui, UiNode& block) {
    const Place place = Place::At({0, 1}, {62, -60}, {124, 124});
    return *ui.CreatePortraitMedallion(block, "MobileZarnPortrait", place, true).LevelText();
}

// Sockets are 36 wide at a step of 40. Six of them run from 12 to 248, which leaves the same 12 at
// both ends of the 260 wide strip.
Place ItemSocketPlace(int socket) {
    return Place::Pin({0, 0}, {12 + 40 * socket, 4}, {36, 36});
}

ItemRack& AddItemStrip(UiFactory& ui, UiNode& group) {
    UiNode& strip = CreateSlicedChrome(group, "MobItemStrip", Place::Pin({1, 1}, {-178, -70}, {260, 44}),
                                       ui[Art::FrameTopRightPill], 44.0f);
    return strip.Add<ItemRack>("Items", Place::Fill(), ui, ItemSocketPlace);
}

} // namespace

// The members are built in the order of their declaration, so `_topLeft` and `_topRight` must stay
// declared ahead of the widgets placed in them. The wave banner gets no size here because it sets
// its own.
MobileHud::MobileHud(const UiSeat& seat, UiFactory& ui, const HudActions& actions)
    : UiNode(seat), _topLeft(Add("MobileTopLeft", Place::Pin({0, 1}, {16, -14}, {490, 174}))),
      _bars(AddBars(ui, _topLeft)), _level(AddPortrait(ui, _topLeft)),
      _wave(_topLeft.Add<WaveBanner>("MobWaveBanner", Place::Pin({0, 1}, {124, -98}, {0, 0}), ui, WaveStyle)),
      _topRight(Add<GoldCluster>("MobileTopRightGroup", Place::Pin({1, 1}, {-16, -14}, {452, 240}), ui, GoldStyle,
                                 actions.OnShop, actions.OnPause)),
      _items(AddItemStrip(ui, _topRight)),
      _combo(
          _topRight.Add<ComboWidget>("MassacreWidget", Place::Zone({1, 1}, {1, 1}, {-438, -190}, {-178, -122}), ui)) {}

void MobileHud::Fit(float hudScale) {
    _topLeft.SetScale(hudScale);
    _topRight.SetScale(hudScale);
}

void MobileHud::Refresh(const HudFrame& frame, const HudMotion& motion) {
    _bars.Refresh(frame, motion);
    _level.Show("{}", frame.Xp.Level());
    _wave.Refresh(frame, motion);
    _topRight.Refresh(frame.Inventory.Gold());
    _items.Refresh(frame.Inventory);
    _combo.Refresh(frame.Logic.Massacre(), motion.DeltaTime());
}

} // namespace Tarnwick::UI
