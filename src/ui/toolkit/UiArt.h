/*
 * Holds measurements of the painted art and a catalogue of the pictures the interface uses. Each
 * picture is an `ArtPath`: a path and, optionally, a border that takes the place of the picture's
 * own. Widgets pass such a constant to the UI factory and dress an image with the sprite they get
 * back, often with a fallback in case it is missing. The measurements describe particular
 * paintings, so a repainted picture needs its numbers checked as well. The constants are `inline
 * constexpr`, so many source files can include them without duplicate definitions.
 */
#pragma once

#include "engine/canvas/Sprite.h"

#include <optional>
#include <string_view>

namespace Tarnwick::UI {

using Engine::Sprite;
using Engine::SpriteBorder;

/// Measurements of the painted art, for placing live widgets on it. Positions are fractions of the picture, y up.
namespace ChromeMetrics {

// Width over height, equal to 1920 / 1080. The backdrop fitter works out the same ratio from
// `ReferenceSize`, so the two have to agree.
inline constexpr float ArchAspect = 1.777778f;
// In an arch of 1920 x 1080 the centre lies about 485 units from the left and 873 up.
inline constexpr float ArchAstrolabeCx = 0.2526f;
inline constexpr float ArchAstrolabeCy = 0.8083f;
/// In an arch 1080 high.
inline constexpr float ArchAstrolabeInnerDiamPx = 168.0f;
// The panel takes 0.2464 of the arch's width, about 473 units of 1920. Its right edge is also
// where the window starts, so `ArchLeftPanelMaxX` and `ArchWindowMinX` should change together.
inline constexpr float ArchLeftPanelMinX = 0.1333f;
inline constexpr float ArchLeftPanelMaxX = 0.3797f;
inline constexpr float ArchWindowMinX = 0.3797f;

// Aspects are width over height, so a ribbon 60 high is about 298 wide.
inline constexpr float RibbonAspect = 4.96732f;
// Between this and `RibbonArrowLeftX` lies 0.7014 of the ribbon's width.
inline constexpr float RibbonClaspRightX = 0.1447f;
inline constexpr float RibbonArrowLeftX = 0.8461f;
inline constexpr float WaveBannerAspect = 3.6f;
inline constexpr float WaveCrest7CAspect = 4.0f;
// At this ratio a width of 1000 goes with a height of about 183.
inline constexpr float ConsoleAspect = 5.461847f;

// Each pair gives the lower left and upper right corners of a box. This one covers 0.1328 of the
// picture's width and 0.5624 of its height.
inline constexpr Vec2 OverheadLevelMin{0.043f, 0.2188f};
inline constexpr Vec2 OverheadLevelMax{0.1758f, 0.7812f};
inline constexpr Vec2 OverheadHpMin{0.201f, 0.388f};
inline constexpr Vec2 OverheadHpMax{0.97f, 0.831f};
// It starts at the same left edge as the box above. With y up, its top at 0.331 stays below the
// other's bottom at 0.388, so the two do not overlap.
inline constexpr Vec2 OverheadDoomMin{0.201f, 0.169f};
inline constexpr Vec2 OverheadDoomMax{0.951f, 0.331f};
// The same inset of 0.042 on every side, which leaves 0.916 of the picture in each direction.
inline constexpr Vec2 MinimapApertureMin{0.042f, 0.042f};
inline constexpr Vec2 MinimapApertureMax{0.958f, 0.958f};

// These borders are in canvas units, unlike the fractions above, and are handed to the matching
// `ArtPath` constants below.
inline constexpr SpriteBorder ChampionHpBarBorder{40, 16, 40, 16};
inline constexpr SpriteBorder DoomBarBorder{34, 12, 34, 12};
inline constexpr SpriteBorder Keycap7CBorder{20, 18, 20, 18};
inline constexpr SpriteBorder FountainPill7CBorder{48, 24, 48, 24};

} // namespace ChromeMetrics

/// Names a picture for `UiTheme` to load.
struct ArtPath {
    // A view that does not own its text, so whatever it points to must outlive the `ArtPath`.
    // String literals do.
    std::string_view Path;
    /// In canvas units. When given, it replaces the picture's own border.
    std::optional<SpriteBorder> Border{};

    /// The same picture, cut into nine with an even border.
    constexpr ArtPath SlicedBy(float width) const { return {Path, SpriteBorder::All(width)}; }
};

namespace Art {

// A constant with only a path keeps whatever border the picture itself carries.
inline constexpr ArtPath FrameMonolithLeft{"UI/Chrome/Frame_Monolith_Left"};
inline constexpr ArtPath FrameWindowOrnate{"UI/Chrome/Frame_Window_Ornate"};
// The same picture under a second constant, for frames that must resize without stretching their
// corners. It is initialised from the plain one, so it has to come after it. Two borders of 96
// take 192 units, and a shorter frame needs `FitSlicedToHeight`.
inline constexpr ArtPath FrameWindowOrnateSliced = FrameWindowOrnate.SlicedBy(96);
inline constexpr ArtPath FrameConsoleBottom{"UI/Chrome/Frame_Console_Bottom"};
// The medallion places its backing, portrait and gem by fractions measured on this picture.
inline constexpr ArtPath FramePortraitMedallion{"UI/Chrome/Frame_Portrait_Medallion"};
inline constexpr ArtPath FrameMinimapBezel{"UI/Chrome/Frame_Minimap_Bezel"};
inline constexpr ArtPath FrameMinimapClassic{"UI/Chrome/Frame_Minimap_Classic"};
inline constexpr ArtPath FrameSocketSpell{"UI/Chrome/Frame_Socket_Spell"};
// A smaller border suits a smaller frame: 28 on each side takes 56 units in all.
inline constexpr ArtPath FrameSocketSpellSliced = FrameSocketSpell.SlicedBy(28);
inline constexpr ArtPath FrameSocketItem{"UI/Chrome/Frame_Socket_Item"};
inline constexpr ArtPath FrameSocketItemSliced = FrameSocketItem.SlicedBy(20);
inline constexpr ArtPath FrameButtonPrimary{"UI/Chrome/Frame_Button_Primary"};
inline constexpr ArtPath FrameButtonSecondary{"UI/Chrome/Frame_Button_Secondary"};
// No border is given here, yet the tab button asks for a sliced look. `Sliced` cuts it into nine
// only if the picture has a border of its own, and otherwise stretches it whole.
inline constexpr ArtPath FrameButtonTab{"UI/Chrome/Frame_Button_Tab"};
inline constexpr ArtPath FrameBarGauge{"UI/Chrome/Frame_Bar_Gauge"};
inline constexpr ArtPath FillLiquidGloss{"UI/Chrome/Fill_Liquid_Gloss"};
inline constexpr ArtPath FrameHudCornerBadge{"UI/Chrome/Frame_Hud_CornerBadge"};
inline constexpr ArtPath FrameTouchRing{"UI/Chrome/Frame_Touch_Ring"};
inline constexpr ArtPath FrameTouchKnob{"UI/Chrome/Frame_Touch_Knob"};
inline constexpr ArtPath FrameTouchSkillOrb{"UI/Chrome/Frame_Touch_SkillOrb"};
inline constexpr ArtPath IconMinimapZarnArrow{"UI/Chrome/Icon_Minimap_ZarnArrow"};
inline constexpr ArtPath IconMinimapDot{"UI/Chrome/Icon_Minimap_Dot"};
// The backdrop fitter cuts this at fixed fractions of its width and stretches only the middle
// part, so detail painted there would be distorted on wide screens.
inline constexpr ArtPath MainMenuArchOverlay{"UI/Chrome/MainMenu_ArchOverlay"};
inline constexpr ArtPath ButtonHeroPlayRibbon{"UI/Chrome/Button_HeroPlay_Ribbon"};
inline constexpr ArtPath ButtonMenuRowHover{"UI/Chrome/Button_MenuRow_Hover"};
inline constexpr ArtPath FrameSettingsGlassPane{"UI/Chrome/Frame_Settings_GlassPane"};
// Takes 128 units for the two borders in each direction.
inline constexpr ArtPath FrameSettingsGlassPaneSliced = FrameSettingsGlassPane.SlicedBy(64);
inline constexpr ArtPath SliderDiamondHandle{"UI/Chrome/Slider_Diamond_Handle"};
inline constexpr ArtPath TogglePillTrack{"UI/Chrome/Toggle_Pill_Track"};
inline constexpr ArtPath TogglePillKnob{"UI/Chrome/Toggle_Pill_Knob"};
inline constexpr ArtPath DropdownPillFrame{"UI/Chrome/Dropdown_Pill_Frame"};
inline constexpr ArtPath IconChevronDown{"UI/Chrome/Icon_Chevron_Down"};
inline constexpr ArtPath ButtonGoldActionApply{"UI/Chrome/Button_GoldAction_Apply"};
// This and `ButtonDarkActionCancelSliced` use the same border, so their corners match in size when
// the buttons stand side by side.
inline constexpr ArtPath ButtonGoldActionApplySliced = ButtonGoldActionApply.SlicedBy(28);
inline constexpr ArtPath ButtonDarkActionCancel{"UI/Chrome/Button_DarkAction_Cancel"};
inline constexpr ArtPath ButtonDarkActionCancelSliced = ButtonDarkActionCancel.SlicedBy(28);
inline constexpr ArtPath IconMenuSettings{"UI/Chrome/Icon_Menu_Settings"};
inline constexpr ArtPath IconMenuQuit{"UI/Chrome/Icon_Menu_Quit"};
inline constexpr ArtPath IconMenuTrophy{"UI/Chrome/Icon_Menu_Trophy"};
inline constexpr ArtPath IconCatDisplay{"UI/Chrome/Icon_Cat_Display"};
inline constexpr ArtPath IconCatGraphics{"UI/Chrome/Icon_Cat_Graphics"};
inline constexpr ArtPath IconCatAudio{"UI/Chrome/Icon_Cat_Audio"};
inline constexpr ArtPath IconCatControls{"UI/Chrome/Icon_Cat_Controls"};
inline constexpr ArtPath IconCatGameplay{"UI/Chrome/Icon_Cat_Gameplay"};
inline constexpr ArtPath IconCatTouch{"UI/Chrome/Icon_Cat_Touch"};
inline constexpr ArtPath IconActionReset{"UI/Chrome/Icon_Action_Reset"};
inline constexpr ArtPath HudConsoleUnified{"UI/Chrome/HUD_Console_Unified"};
inline constexpr ArtPath HudWaveBanner{"UI/Chrome/HUD_WaveBanner"};
// The border is given in place, with no plain variant, so wherever this is used the picture's own
// border is replaced.
inline constexpr ArtPath FrameTopRightPill{"UI/Chrome/Frame_TopRight_Pill", SpriteBorder::All(36)};
inline constexpr ArtPath FrameCircleGearBtn{"UI/Chrome/Frame_Circle_GearBtn"};
// The widest border in the catalogue: the two sides together need 240 units.
inline constexpr ArtPath FrameBannerPlaque{"UI/Chrome/Frame_Banner_Plaque", SpriteBorder::All(120)};
inline constexpr ArtPath FrameItemRackSlot{"UI/Chrome/Frame_ItemRack_Slot", SpriteBorder::All(16)};
inline constexpr ArtPath IconStatAP{"UI/Chrome/Icon_Stat_AP"};
inline constexpr ArtPath IconStatArmor{"UI/Chrome/Icon_Stat_Armor"};
inline constexpr ArtPath IconStatHaste{"UI/Chrome/Icon_Stat_Haste"};
inline constexpr ArtPath IconStatSpeed{"UI/Chrome/Icon_Stat_Speed"};
inline constexpr ArtPath IconHudCoin{"UI/Chrome/Icon_Hud_Coin"};
inline constexpr ArtPath IconHudShop{"UI/Chrome/Icon_Hud_Shop"};
inline constexpr ArtPath IconHudGear{"UI/Chrome/Icon_Hud_Gear"};
inline constexpr ArtPath IconHudWaveCrest{"UI/Chrome/Icon_Hud_WaveCrest"};

inline constexpr ArtPath MinimapQuarnPainted{"UI/Phase7C/Minimap_Quarn_Painted"};
// A different picture from `FrameMinimapBezel`, under its own path; the two are not
// interchangeable names for one file.
inline constexpr ArtPath FrameMinimapBezel7C{"UI/Phase7C/Frame_MinimapBezel_7C"};
inline constexpr ArtPath IconMmTurret{"UI/Phase7C/Icon_MM_Turret"};
inline constexpr ArtPath IconMmNexus{"UI/Phase7C/Icon_MM_Nexus"};
inline constexpr ArtPath IconMmInhibitor{"UI/Phase7C/Icon_MM_Inhibitor"};
inline constexpr ArtPath IconMmFountain{"UI/Phase7C/Icon_MM_Fountain"};
inline constexpr ArtPath IconMmZarnChevron{"UI/Phase7C/Icon_MM_ZarnChevron"};
inline constexpr ArtPath IconMmBossCrest{"UI/Phase7C/Icon_MM_BossCrest"};
inline constexpr ArtPath IconMmEliteCrest{"UI/Phase7C/Icon_MM_EliteCrest"};
inline constexpr ArtPath IconMmPitBaron{"UI/Phase7C/Icon_MM_PitBaron"};
inline constexpr ArtPath IconMmPitDragon{"UI/Phase7C/Icon_MM_PitDragon"};
inline constexpr ArtPath FrameZarnOverheadBar{"UI/Phase7C/Frame_ZarnOverheadBar"};
// This border differs between its sides, so it comes from `ChromeMetrics` instead of `SlicedBy`,
// which can only make an even one.
inline constexpr ArtPath FrameChampionHpBarSliced{"UI/Phase7C/Frame_ChampionHpBar", ChromeMetrics::ChampionHpBarBorder};
inline constexpr ArtPath FrameDoomResourceBarSliced{"UI/Phase7C/Frame_DoomResourceBar", ChromeMetrics::DoomBarBorder};
inline constexpr ArtPath FillHpEmerald7C{"UI/Phase7C/Fill_HpEmerald_7C"};
inline constexpr ArtPath FillBarGlossNeutral{"UI/Phase7C/Fill_BarGloss_Neutral"};
inline constexpr ArtPath FrameAbilitySocket7C{"UI/Phase7C/Frame_AbilitySocket_7C"};
inline constexpr ArtPath FrameAbilitySocketDoomReady{"UI/Phase7C/Frame_AbilitySocket_DoomReady"};
inline constexpr ArtPath FrameKeycap7CSliced{"UI/Phase7C/Frame_Keycap_7C", ChromeMetrics::Keycap7CBorder};
inline constexpr ArtPath FrameWaveCrest7C{"UI/Phase7C/Frame_WaveCrest_7C"};
inline constexpr ArtPath FrameCeremonialToast7C{"UI/Phase7C/Frame_CeremonialToast_7C"};
inline constexpr ArtPath FrameFountainPill7CSliced{"UI/Phase7C/Frame_FountainPill_7C",
                                                   ChromeMetrics::FountainPill7CBorder};

inline constexpr ArtPath SkinsGalleryArchFrame{"UI/SkinsGallery/SkinsGallery_ArchFrame"};
inline constexpr ArtPath SkinsGalleryBackdropSanctum{"UI/SkinsGallery/SkinsGallery_BackdropSanctum"};
inline constexpr ArtPath SkinsGalleryLockMedallion{"UI/SkinsGallery/SkinsGallery_LockMedallion"};
inline constexpr ArtPath SkinsGalleryCardFrame{"UI/SkinsGallery/SkinsGallery_CardFrame"};
// Cut with a border of 68, so a card needs at least 136 units each way for its corners to keep
// their size.
inline constexpr ArtPath SkinsGalleryCardFrameSliced = SkinsGalleryCardFrame.SlicedBy(68);
inline constexpr ArtPath IconMenuSkins{"UI/SkinsGallery/Icon_Menu_Skins"};
inline constexpr ArtPath IconCatRedeem{"UI/SkinsGallery/Icon_Cat_Redeem"};

inline constexpr ArtPath IconAugmentKeystone{"UI/Augments/icon_aug_keystone"};

// Shared by the portrait medallion and the arch's astrolabe. Both show it with its proportions
// kept and fall back to a plum circle without it.
inline constexpr ArtPath PortraitZarn{"UI/Portrait_Zarn"};
inline constexpr ArtPath MinimapQuarn{"UI/Minimap_Quarn"};
inline constexpr ArtPath CursorBronzeSprite{"UI/Cursor_BronzeNormal"};

} // namespace Art

} // namespace Tarnwick::UI
