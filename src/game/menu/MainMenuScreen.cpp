/*
 * Lays out the main menu's title, play ribbon, rows, record strip, gear and footer over an arch
 * backdrop, and refits them when the layout or size changes. The constructor builds each widget
 * once, some without a final place or text, and ends with the responsive pass that supplies these.
 * From then on each update either redoes that whole pass or only rescales the lettering. Buttons
 * just call the actions they were given, so the screen itself decides nothing about navigation
 * between screens.
 */
#include "game/menu/MainMenuScreen.h"

#include "persistence/PlayerStatsData.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using namespace UI;

// Fractions of the arch.
constexpr float TitleRuleY = 0.632f;
constexpr float PlayCenterY = 0.54f;
// Around the centre of 0.54 this puts the ribbon between about 0.492 and 0.588, just above the
// first row at 0.48.
constexpr float PlayHalfHeight = 0.048315785f;
constexpr float RowMinX = 0.185f;
constexpr float RowMaxX = 0.378f;
constexpr float RowsTopY = 0.48f;

/// From the right edge: enough to clear the pillar of the arch.
constexpr float FooterInset = 92.0f;
constexpr float TitleMinSize = 14.0f;
constexpr float TitleMaxSize = 26.0f;
constexpr float PlayLabelSize = 34.0f;
constexpr float RecordMinSize = 10.0f;
constexpr float RecordMaxSize = 14.0f;

// Holds what differs between the two layouts; row width and the top of the first row are common to
// both.
struct MenuLayout {
    float RowHeight;
    float RowGap;
    float RowLabelSize;
    bool OffersQuit;
    std::string_view Footer;
};

// Three rows of 0.044 with gaps of 0.008 end at 0.332, which stays inside the rows' pin mask,
// whose lower edge is 0.32.
constexpr MenuLayout Desktop{0.044f, 0.008f, 21.0f, true, "MOUSE / KEYBOARD  •  GAMEPAD"};
// The rows are taller for touch. Only two are shown, so the last visible one ends at 0.366.
constexpr MenuLayout Mobile{0.052f, 0.01f, 23.0f, false, "TOUCH EDITION  •  ANDROID"};

constexpr ButtonFeel RibbonFeel{
    .Click = {0.85f, 0.04f},
    .Tints = ColorBlock{.Highlighted = {1.16f, 1.11f, 1.02f, 1.0f},
                        .Pressed = {0.84f, 0.78f, 0.72f, 1.0f},
                        .Selected = {1.2f, 1.15f, 1.04f, 1.0f},
                        .FadeSeconds = 0.08f},
    .HoverScale = 1.036f,
};
constexpr ButtonFeel GearFeel{.Click = {0.7f, 0.05f}, .Tints = ColorBlock{}, .HoverScale = 1.12f};

/// As wide as the stretch between two fractions of its parent, halfway up.
Place SquareBetween(float minX, float maxX) {
    return Place::Zone({minX, 0.5f}, {maxX, 0.5f}).WithAspect(AspectMode::HeightFromWidth, 1.0f);
}

} // namespace

MainMenuScreen::MainMenuScreen(const UiSeat& seat, UiFactory& ui, const Persistence::PlayerStatsData& stats,
                               const MainMenuActions& actions)
    : UiNode(seat), _ui(ui),
      _arch(ui.CreateResponsiveArchBackdrop(*this, "MainMenuArchOverlay", ArchVisuals::ArchWithPortrait, {})),
      _content(_arch.ContentFrame().Add("MainMenuContent")), _safeArea(CreateSafeArea(*this, "SafeArea")), _size(*this),
      _canQuit(static_cast<bool>(actions.Quit)) {
    _content.SetModal(true);
    // The masks belong to the arch picture and are needed only when it has loaded. Their bands
    // enclose the title and the rows, so moving either means moving its mask as well.
    if (ui[Art::MainMenuArchOverlay]) {
        CreateArchPinMask(_content, "PinMask_Title", 0.628f, 0.693f);
        CreateArchPinMask(_content, "PinMask_Rows", 0.32f, 0.493f);
    }
    BuildTitle();
    BuildPlayRibbon(actions.Play);
    _rows[SkinsRow] =
        &BuildRow("SKINS", ui.Theme().FirstOf({Art::IconMenuSkins, Art::IconMenuTrophy}), actions.OpenSkins);
    _rows[SettingsRow] = &BuildRow("SETTINGS", ui[Art::IconMenuSettings], actions.OpenSettings);
    // Built even when the action is empty, so that every slot of _rows is filled and the loops
    // need no null check. ApplyResponsiveLayout hides it where it does not apply.
    _rows[QuitRow] = &BuildRow("QUIT", ui[Art::IconMenuQuit], actions.Quit);
    BuildRecordStrip(stats);
    BuildGear(actions.OpenSettings);
    BuildFooter();
    // Has to come last, as it touches the title, play label, rows, record and footer.
    ApplyResponsiveLayout();
}

void MainMenuScreen::SetContentVisible(bool visible) {
    // The gear and the footer sit in the safe area and not in the content, so both must be
    // switched. The arch stays visible.
    _content.SetActive(visible);
    _safeArea.SetActive(visible);
}

void MainMenuScreen::Update(const UiTime& time) {
    if (_ui.IsMobileLayout() != _builtForMobile) {
        // A full pass rescales the lettering too, which is why a change of size is looked at only
        // in the other branch.
        ApplyResponsiveLayout();
    } else if (_size.HasChanged()) {
        ScaleLettering();
    }
    // Breathes between 0.26 and 0.86, once in about 2.6 seconds.
    _footer->SetAlpha(0.56f + 0.3f * static_cast<float>(std::sin(2.4 * time.Now)));
}

void MainMenuScreen::BuildTitle() {
    _title = &_ui.CreateText(_content, "GameTitle", Place::Zone({0.15f, 0.64f}, {0.362f, 0.69f}), "TARNWICK",
                             TitleMaxSize, UiTheme::BronzeBright, TextAlign::Center, TextStyle::GoldHeader);
    _title->SetSpacing(4.2f).SetWrap(false);
    CreateDiamondHairline(_content, "GameTitleRule",
                          Place::Zone({0.1701f, TitleRuleY}, {0.3351f, TitleRuleY}, {0.0f, -0.75f}, {0.0f, 0.75f}),
                          0.55f);
}

void MainMenuScreen::BuildPlayRibbon(const OnClick& onPlay) {
    const Sprite& ribbon = _ui[Art::ButtonHeroPlayRibbon];
    // Falls back in steps: the ribbon picture, then a sliced button frame, then a flat colour, so
    // the button can be seen without any art.
    const Look look = ribbon ? Icon(ribbon) : Sliced(_ui[Art::FrameButtonPrimary]).Or(Flat(UiTheme::ZarnPlumAccent));
    const Place place = Place::Zone({0.135f, PlayCenterY - PlayHalfHeight}, {0.405f, PlayCenterY + PlayHalfHeight});
    _play = &_ui.CreateCustomButton(_content, "Menu_PLAY", place, look, RibbonFeel, onPlay);
    // The sheen is meant for the ribbon picture, so the fallback looks go without it.
    if (ribbon) {
        _play->SetMaterial(_ui.Theme().SheenMaterial());
    }
    _playLabel = &_ui.CreateText(*_play, "Label", Place::Zone({0.16f, 0.14f}, {0.82f, 0.86f}), "PLAY", PlayLabelSize,
                                 UiTheme::BronzeBright, TextAlign::Center, TextStyle::GoldHeader);
    _playLabel->SetSpacing(6.5f).SetWrap(false);
}

MenuRow& MainMenuScreen::BuildRow(std::string_view label, const Sprite& icon, const OnClick& onClick) {
    // The empty place and the desktop label size are provisional; the responsive pass sets both
    // before the constructor returns.
    MenuRow& row = _ui.CreateLuxuryMenuRow(_content, fmt::format("Menu_{}", label), {}, icon, label,
                                           Desktop.RowLabelSize, onClick);
    row.IconImage().SetPlace(SquareBetween(0.015f, 0.093f));
    row.Label().SetPlace(Place::Zone({0.155f, 0.0f}, {1.0f, 1.0f}));
    row.Label().SetSpacing(3.2f);
    return row;
}

void MainMenuScreen::BuildRecordStrip(const Persistence::PlayerStatsData& stats) {
    UiImage& strip = CreateImage(_content, "BottomRecordStrip", Place::Zone({0.142f, 0.256f}, {0.372f, 0.296f}),
                                 Sliced(_ui[Art::DropdownPillFrame], Colors::White.WithAlpha(0.88f))
                                     .Or(Flat(UiTheme::ObsidianInlay.WithAlpha(0.72f))));
    CreateImage(strip, "TrophyIcon", SquareBetween(0.035f, 0.095f),
                Icon(_ui[Art::IconMenuTrophy], UiTheme::ChampagneGold).Or(_ui.Circle(UiTheme::BronzeMid)));
    // Composed once from the stats at construction, so later changes to them do not show in this
    // screen.
    const std::string record =
        fmt::format("BEST WAVE {}  •  {} SLAIN  •  {} RUNS", stats.BestWave, stats.TotalKills, stats.TotalRuns);
    _record = &_ui.CreateText(strip, "RecordTxt", Place::Zone({0.125f, 0.08f}, {0.965f, 0.92f}), record, RecordMaxSize,
                              UiTheme::ParchmentIvory, TextAlign::Left, TextStyle::Bold);
    _record->SetSpacing(1.4f).SetWrap(false).SetOverflow(TextOverflow::Ellipsis);
}

void MainMenuScreen::BuildGear(const OnClick& onClick) {
    UiButton& gear = _ui.CreateCustomButton(
        _safeArea, "TopRightSettingsIconBtn", Place::Pin({1.0f, 1.0f}, {-28.0f, -22.0f}, {46.0f, 46.0f}),
        Icon(_ui[Art::FrameCircleGearBtn]).Or(_ui.Circle({0.06f, 0.04f, 0.11f, 0.45f})), GearFeel, onClick);
    // Kept out of keyboard and gamepad navigation; the SETTINGS row runs the same action and can
    // be reached there.
    gear.SetNavigation(NavigationMode::None);
    CreateImage(gear, "GearIcon", Place::Zone({0.24f, 0.24f}, {0.76f, 0.76f}),
                Icon(_ui.Theme().FirstOf({Art::IconHudGear, Art::IconMenuSettings}), UiTheme::ChampagneGold)
                    .Or(_ui.Circle(UiTheme::ChampagneGold)));
}

void MainMenuScreen::BuildFooter() {
    // The text is empty here because it depends on the layout, which is applied at the end of
    // construction.
    _footer =
        &_ui.CreateText(_safeArea, "PlatformFooter", Place::Pin({1.0f, 0.0f}, {-FooterInset, 26.0f}, {420.0f, 34.0f}),
                        "", 13.5f, UiTheme::ParchmentMuted, TextAlign::BottomRight, TextStyle::Bold);
    _footer->SetSpacing(2.6f).SetWrap(false);
}

void MainMenuScreen::ApplyResponsiveLayout() {
    _builtForMobile = _ui.IsMobileLayout();
    const MenuLayout& layout = _builtForMobile ? Mobile : Desktop;
    float top = RowsTopY;
    // Works downwards from the top edge. On the desktop the rows start at 0.48, 0.428 and 0.376,
    // and on mobile at 0.48, 0.418 and 0.356.
    for (MenuRow* row : _rows) {
        row->SetPlace(Place::Zone({RowMinX, top - layout.RowHeight}, {RowMaxX, top}));
        top -= layout.RowHeight + layout.RowGap;
    }
    // Both must agree: the layout has to offer Quit, and the caller must have supplied an action
    // for it.
    _rows[QuitRow]->SetActive(layout.OffersQuit && _canQuit);
    // Listed from top to bottom, as on screen, and wired after the Quit row has been shown or
    // hidden.
    WireVerticalNavigation({_play, _rows[SkinsRow], _rows[SettingsRow], _rows[QuitRow]});
    _footer->SetText(layout.Footer);
    ScaleLettering();
}

void MainMenuScreen::ScaleLettering() {
    // The height relative to the reference, but never below one half, so that text stays legible
    // in a small window. At a ratio of 0.4 the play label is 17, and at 1.5 it is 51.
    const float scale = std::max(_size.Take().y / ReferenceSize.y, 0.5f);
    // The lower bound shrinks with the screen but does not grow: a scale of 0.5 gives 7 to 13, and
    // 1.5 gives 14 to 39.
    _title->SetAutoSize(TitleMinSize * std::min(scale, 1.0f), TitleMaxSize * scale);
    _playLabel->SetFontSize(PlayLabelSize * scale);
    for (const MenuRow* row : _rows) {
        row->Label().SetFontSize((_builtForMobile ? Mobile : Desktop).RowLabelSize * scale);
    }
    // The record is small already, so its upper bound only grows: it stays at 14 for a scale of
    // 0.5 and becomes 21 for 1.5.
    _record->SetAutoSize(RecordMinSize, RecordMaxSize * std::max(scale, 1.0f));
}

} // namespace Tarnwick::Game
