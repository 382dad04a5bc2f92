/*
 * Builds the surroundings of the settings pages once, then fits them to each size the arch
 * reports. The rail tabs and the restore pill are placed by fractions of the arch's content frame,
 * so LayOut only corrects their font sizes and the ribbons' height. The title, pane and buttons
 * sit in the safe area with empty places until LayOut positions them. That is why the constructor
 * creates everything before it calls Apply on the arch. A click on a tab only runs the stored
 * action; the highlight moves when ShowActiveTab is called.
 */
#include "ui/settings/SettingsFrame.h"

#include "ui/settings/SettingsWidgets.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

/// Heights along the rail and the pane are fractions of the screen's.
struct SettingsFrame::Metrics {
    // Centre of the topmost tab. Each later tab lies one RailPitch lower, as y grows upwards.
    float RailFirstCenterY;
    float RailPitch;
    float RailFontSize;
    // Only the top of the restore pill varies, as its bottom stays at 0.226. With these metrics
    // six tabs fit above it on desktop (the sixth ends at 0.295, over 0.268) and five on mobile
    // (0.303, over 0.274).
    float RestoreMaxY;
    float PaneMinY;
    float PaneMaxY;
    float TitleFontSize;
    // In reference units, multiplied by the layout scale.
    Vec2 ButtonSize;
};

namespace {

constexpr float RailMinX = 0.137f;
constexpr float RailMaxX = 0.387f;
constexpr float RailGap = 0.004f;
// Fractions of the tab's own row, not of the arch frame. The row is 0.25 of the frame wide, so the
// icon begins at 0.137 + 0.18 × 0.25 = 0.182 of the frame.
constexpr float RibbonIconMinX = 0.18f;
constexpr float RibbonIconMaxX = 0.25f;
constexpr float RibbonLabelMinX = 0.275f;
constexpr float RibbonLabelMaxX = 0.82f;
constexpr float RailLabelSpacing = 3.5f;

constexpr float MinScale = 0.5f;
// A fraction of the arch's width, just past RailMaxX, so the pane keeps clear of the rail as the
// arch changes size.
constexpr float PaneMinX = 0.395f;
constexpr float RightPillarShare = 0.06f;
constexpr float PaneMinWidth = 420.0f;
constexpr float PaneMaxWidth = 1260.0f;
constexpr float RestoreFontSize = 14.5f;
constexpr float HintFontSize = 13.5f;
constexpr float HintMinWidth = 300.0f;

constexpr ButtonFeel RestoreFeel{
    .Click = {0.72f, 0.05f},
    .Tints = ColorBlock{.Highlighted = {1.15f, 1.1f, 1.02f, 1.0f},
                        .Pressed = {0.84f, 0.8f, 0.74f, 1.0f},
                        .Selected = {1.18f, 1.12f, 1.03f, 1.0f},
                        .FadeSeconds = 0.08f},
    .HoverScale = 1.035f,
    .FocusRing = true,
};

/// Between two corners, measured from the parent's bottom-left.
Place Between(Vec2 min, Vec2 max) {
    // Both anchors are the same corner, which makes the two offsets absolute positions.
    return Place::Zone({0, 0}, {0, 0}, min, max);
}

} // namespace

// The results are static because the frame keeps a reference, not a copy. The layout is chosen
// once, at construction.
const SettingsFrame::Metrics& SettingsFrame::MetricsOf(const UiFactory& ui) {
    static constexpr Metrics Desktop{.RailFirstCenterY = 0.634f,
                                     .RailPitch = 0.062f,
                                     .RailFontSize = 19,
                                     .RestoreMaxY = 0.268f,
                                     .PaneMinY = 0.17f,
                                     .PaneMaxY = 0.765f,
                                     .TitleFontSize = 42,
                                     .ButtonSize = {200, 56}};
    static constexpr Metrics Mobile{.RailFirstCenterY = 0.625f,
                                    .RailPitch = 0.072f,
                                    .RailFontSize = 21,
                                    .RestoreMaxY = 0.274f,
                                    .PaneMinY = 0.16f,
                                    .PaneMaxY = 0.78f,
                                    .TitleFontSize = 36,
                                    .ButtonSize = {210, 60}};
    return ui.IsMobileLayout() ? Mobile : Desktop;
}

SettingsFrame::SettingsFrame(const UiSeat& seat, UiFactory& ui, std::span<const SettingsTab> tabs, ArchVisuals visuals,
                             SettingsFrameActions actions)
    : UiNode(seat), _ui(ui), _metrics(MetricsOf(ui)), _actions(std::move(actions)) {
    // The arch first reports its size from inside its constructor, when there is nothing to lay out yet.
    const auto follow = [this](float archWidth, float width, float height) {
        // The pane stands for all the widgets here, though LayOut also uses the buttons, which are
        // made after it. Nothing may therefore report a size between AddPane and AddActionButtons.
        if (_glassPane != nullptr) {
            LayOut(archWidth, {width, height});
        }
    };
    UiArchBackdropFitter& arch = ui.CreateResponsiveArchBackdrop(*this, "SettingsArchOverlay", visuals, follow);
    if (ui[Art::MainMenuArchOverlay]) {
        CreateArchPinMask(arch.ContentFrame(), "RailPinMask", 0.3f, 0.693f);
    }
    for (const SettingsTab& tab : tabs) {
        AddRailTab(arch.ContentFrame(), tab);
    }
    AddRestoreDefaultsPill(arch.ContentFrame());

    UiNode& safeArea = CreateSafeArea(*this, "SettingsSafeArea");
    AddPane(safeArea);
    AddActionButtons(safeArea);
    arch.Apply();
}

void SettingsFrame::AddRailTab(UiNode& archFrame, const SettingsTab& tab) {
    // Taken before the tab is pushed, so it equals the tab's position in the list given to the
    // constructor, and OnTab receives that same number.
    const int index = static_cast<int>(_rail.size());
    const float centre = _metrics.RailFirstCenterY - _metrics.RailPitch * static_cast<float>(index);
    // Half the gap is taken from each side of a tab. On desktop the half height is (0.062 - 0.004)
    // / 2 = 0.029, so the first tab spans 0.605 to 0.663 and the second ends at 0.601.
    const float halfHeight = (_metrics.RailPitch - RailGap) / 2;
    MenuRow& row =
        _ui.CreateLuxuryMenuRow(archFrame, fmt::format("RailTab_{}", tab.Name),
                                Place::Zone({RailMinX, centre - halfHeight}, {RailMaxX, centre + halfHeight}),
                                _ui.Theme().FirstOf({tab.Icon, Art::IconCatGameplay}), tab.Title, _metrics.RailFontSize,
                                [this, index] { _actions.OnTab(index); });
    row.IconImage().SetPlace(MiddleSquare(RibbonIconMinX, RibbonIconMaxX));
    row.Label().SetPlace(Place::Zone({RibbonLabelMinX, 0}, {RibbonLabelMaxX, 1}));

    const Sprite& art = _ui.Theme().FirstOf({Art::ButtonHeroPlayRibbon, Art::FrameButtonPrimary});
    UiImage& ribbon = CreateImage(row, "ActiveRibbon", Place::Fill(), Stretched(art).Or(Flat(UiTheme::ZarnPlumAccent)));
    // The ribbon is created after the row's icon and label, and would otherwise cover them.
    ribbon.MoveToBack();
    // The open tab has no hover glow, so this is how it shows that it has the focus.
    row.SetTargetGraphic(ribbon);
    row.SetColors(OrnateButtonColors);
    _rail.push_back({row, ribbon});
}

void SettingsFrame::AddRestoreDefaultsPill(UiNode& archFrame) {
    UiButton& pill = _ui.CreateCustomButton(archFrame, "RestoreDefaultsBtn",
                                            Place::Zone({0.172f, 0.226f}, {0.362f, _metrics.RestoreMaxY}),
                                            PillLook(_ui), RestoreFeel, _actions.OnRestoreDefaults);
    CreateImage(pill, "ResetIcon", MiddleSquare(0.055f, 0.115f),
                Icon(_ui[Art::IconActionReset], UiTheme::ChampagneGold).Or(_ui.Circle(UiTheme::ChampagneGold)));
    _restoreLabel = &_ui.CreateText(pill, "Lbl", Place::Zone({0.16f, 0}, {0.96f, 1}), "RESTORE DEFAULTS",
                                    RestoreFontSize, UiTheme::ParchmentIvory, TextAlign::Left, TextStyle::Bold)
                         .SetSpacing(1.8f)
                         .SetWrap(false);
}

void SettingsFrame::AddPane(UiNode& safeArea) {
    // The title, its rule and the pane get empty places, since their positions depend on sizes
    // known only in LayOut.
    _title = &_ui.CreateText(safeArea, "SettingsTitle", {}, "SETTINGS", _metrics.TitleFontSize, UiTheme::BronzeBright,
                             TextAlign::BottomLeft, TextStyle::GoldHeader)
                  .SetSpacing(6.0f)
                  .SetWrap(false);
    _titleRule = &CreateDiamondHairline(safeArea, "SettingsTitleRule", {}, 0.45f);

    const Sprite& glass = _ui[Art::FrameSettingsGlassPaneSliced];
    UiImage& pane = CreateOrnatePanel(safeArea, "SettingsGlassPane", {}, glass);
    // Without the glass art the panel gets a dark, nearly opaque colour, so the rows still have a
    // background.
    if (!glass) {
        pane.SetColor(UiTheme::ZarnPlumDark.WithAlpha(0.88f));
    }
    _glassPane = &pane;
}

void SettingsFrame::AddActionButtons(UiNode& safeArea) {
    _apply =
        &safeArea.Add<ChamferedActionButton>("ApplySettingsBtn", {}, _ui, "APPLY", ActionStyle::Gold, _actions.OnApply);
    _cancel = &safeArea.Add<ChamferedActionButton>("CancelSettingsBtn", {}, _ui, "CANCEL", ActionStyle::Dark,
                                                   _actions.OnCancel);
    if (!_ui.IsMobileLayout()) {
        _gamepadHint = &_ui.CreateText(safeArea, "GamepadHint", {}, "[LB / RB] SWITCH CATEGORY  •  [B / ESC] CANCEL",
                                       HintFontSize, UiTheme::ParchmentMuted, TextAlign::Left, TextStyle::Bold)
                            .SetSpacing(1.6f);
    }
}

void SettingsFrame::ShowActiveTab(std::size_t index) {
    for (const RailTab& tab : _rail) {
        // Tabs are told apart by address, which works because the loop goes over the vector's own
        // elements by reference. The index must be that of an existing tab.
        const bool isActive = &tab == &_rail[index];
        tab.Ribbon.SetEnabled(isActive);
        tab.Row.Highlight().SetLockedActive(isActive);
        UiTheme::ApplyEngravedSerifStyle(tab.Row.Label(), isActive ? TextStyle::GoldHeader : TextStyle::Bold)
            .SetSpacing(RailLabelSpacing);
        tab.Row.IconImage().SetColor(isActive ? UiTheme::BronzeBright : UiTheme::ChampagneGold.WithAlpha(0.86f));
    }
}

void SettingsFrame::LayOut(float archWidth, Vec2 screen) {
    // Scale follows the height alone and stops at one half: a screen a third of the reference
    // height still gets 0.5.
    const float scale = std::max(screen.y / ReferenceSize.y, MinScale);
    for (const RailTab& tab : _rail) {
        // The row's width in pixels divided by the ribbon's aspect gives its height, so the art
        // keeps its proportions whatever the row's height.
        tab.Ribbon.SetPlace(MiddleBand(0.0f, 1.0f, archWidth * (RailMaxX - RailMinX) / ChromeMetrics::RibbonAspect));
        tab.Row.Label().SetFontSize(scale * _metrics.RailFontSize);
    }
    _restoreLabel->SetFontSize(scale * RestoreFontSize);

    const float left = archWidth * PaneMinX;
    // What is left for the pane after the right pillar and a margin. At scale 1, with arch and
    // screen both 1920 wide, left is 758.4 and room is 1920 - 115.2 - 28 - 758.4 = 1018.4, within
    // the limits of 420 and 1260. When room is smaller than the minimum, the minimum wins.
    const float room = screen.x - archWidth * RightPillarShare - scale * 28 - left;
    const Rect pane{{left, screen.y * _metrics.PaneMinY},
                    {left + Clamp(room, scale * PaneMinWidth, scale * PaneMaxWidth), screen.y * _metrics.PaneMaxY}};
    _glassPane->SetPlace(Between(pane.Min, pane.Max));

    const Vec2 title{left + archWidth * 0.045f, pane.Max.y + scale * 16};
    _title->SetPlace(Between(title, title + Vec2(scale * 520, screen.y * 0.058f)));
    _title->SetFontSize(scale * _metrics.TitleFontSize);
    // The rule lies 9 scaled units above the pane and the title 16, so the rule runs between them.
    // Its thickness of 1.5 is not scaled.
    const Vec2 rule{title.x, pane.Max.y + scale * 9};
    _titleRule->SetPlace(Between(rule, rule + Vec2(scale * 430, 1.5f)));

    LayOutActionButtons(pane, archWidth, scale);
}

void SettingsFrame::LayOutActionButtons(const Rect& pane, float archWidth, float scale) {
    const Vec2 size = _metrics.ButtonSize * scale;
    const float gap = scale * 20;
    // The buttons hang below the pane by one gap, but not lower than 26 scaled units from the
    // bottom. On a 1080 high desktop screen at scale 1 the pane starts at 183.6, which gives 183.6
    // - 56 - 20 = 107.6.
    const float bottom = std::max(scale * 26, pane.Min.y - size.y - gap);
    // Placed from right to left: Apply ends flush with the pane, and Cancel stands one gap to its
    // left.
    const Vec2 apply{pane.Max.x - size.x, bottom};
    const Vec2 cancel{apply.x - gap - size.x, bottom};
    for (const auto& [button, corner] : {std::pair(_apply, apply), std::pair(_cancel, cancel)}) {
        button->SetPlace(Between(corner, corner + size));
        button->Label().SetFontSize(scale * ChamferedActionButton::FontSize);
    }
    if (_gamepadHint == nullptr) {
        return;
    }

    const float left = pane.Min.x + archWidth * 0.05f;
    const float right = cancel.x - scale * 24;
    if (right - left >= scale * HintMinWidth) {
        _gamepadHint->SetPlace(Between({left, bottom}, {right, bottom + size.y}));
    } else {
        const float below = std::max(scale * 8, bottom - scale * (26 + 8));
        _gamepadHint->SetPlace(Between({left, below}, {pane.Max.x, below + scale * 26}));
    }
    _gamepadHint->FitOneLine(10.0f, scale * HintFontSize);
}

} // namespace Tarnwick::UI
