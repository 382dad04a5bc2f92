/*
 * Turns row descriptions into widgets and keeps them in step with the live settings. AddRow picks
 * the Build overload for the row's kind, which creates the widget and, where a setting is shown,
 * registers a refresher. A user's change goes the other way: the handler writes the field in the
 * editor's record, then calls Commit or CommitSliding. Handlers do not update their own widget;
 * that happens when Refresh next runs the refreshers over the record. New rows also show
 * placeholder values until then.
 */
#include "ui/settings/SettingsPage.h"

#include "ui/settings/DropdownPopup.h"
#include "ui/settings/SettingsLabels.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

struct RowMetrics {
    float Height;
    float Spacing;
    float LabelFontSize;
    float ImpactFontSize;
    Vec2 PillSize;
    float PillFontSize;
    float PillMinFontSize;
};

constexpr RowMetrics DesktopRows{.Height = 56,
                                 .Spacing = 2,
                                 .LabelFontSize = 18,
                                 .ImpactFontSize = 13.5f,
                                 .PillSize = {310, 42},
                                 .PillFontSize = 16.5f,
                                 .PillMinFontSize = 12};
constexpr RowMetrics MobileRows{.Height = 68,
                                .Spacing = 4,
                                .LabelFontSize = 19.5f,
                                .ImpactFontSize = 14.5f,
                                .PillSize = {340, 52},
                                .PillFontSize = 18,
                                .PillMinFontSize = 13};

constexpr float SectionHeight = 46.0f;
constexpr float ControlInset = 4.0f;

const RowMetrics& MetricsOf(const UiFactory& ui) {
    return ui.IsMobileLayout() ? MobileRows : DesktopRows;
}

Place AtRightEdge(Vec2 size, float inset = ControlInset) {
    return Place::Pin({1, 0.5f}, {-inset, 0}, size);
}

// Without its own Caption, a row's options are built again on every refresh, so Options should be
// cheap.
std::string CaptionOf(const DropdownRow& row, const SettingsData& data) {
    if (row.Caption) {
        return row.Caption(data);
    }
    const std::vector<std::string> options = row.Options();
    // A negative index becomes a huge unsigned number, so the one comparison below catches both
    // ends: -1 gives "Custom".
    const auto selected = static_cast<std::size_t>(row.Selected(data));
    return selected < options.size() ? options[selected] : "Custom";
}

} // namespace

// The viewport stops 18 short of the right edge, and the scroll bar, 5 wide, stands in the strip
// this leaves free.
SettingsPage::SettingsPage(const UiSeat& seat, UiFactory& ui, SettingsEditor& editor, DropdownPopup& popup)
    : UiScrollView(seat, {.Viewport = Place::Fill({0, 0}, {-18, 0}),
                          .Padding = {.Left = 6, .Right = 12, .Top = 4, .Bottom = 16},
                          .Spacing = MetricsOf(ui).Spacing}),
      _ui(ui), _editor(editor), _popup(popup) {
    AddScrollBar(Place::Zone({1, 0}, {1, 1}, {-6, 6}, {-1, -6}),
                 {UiTheme::BronzeDark.WithAlpha(0.25f), UiTheme::BronzeBright});
}

void SettingsPage::Refresh() const {
    for (const auto& refresh : _refreshers) {
        refresh(_editor.Values());
    }
}

void SettingsPage::AddRow(const SettingsRow& row) {
    // A kind added to SettingsRow needs a Build overload too, or this does not compile.
    std::visit([this](const auto& kind) { Build(kind); }, row);
}

UiNode& SettingsPage::AddShell(std::string_view name, float height) {
    return Content().Add(name, Place::Item(height));
}

UiNode& SettingsPage::AddRuledShell(std::string_view name, float height) {
    UiNode& shell = AddShell(name, height);
    CreateImage(shell, "Hairline", Place::Zone({0, 0}, {1, 0}, {0, 0}, {0, 1}),
                Flat(UiTheme::BronzeMid.WithAlpha(0.2f)));
    return shell;
}

// labelMaxX is the fraction of the row left to the label. Callers choose it so that the text ends
// before their control begins.
UiNode& SettingsPage::AddLabelledShell(std::string_view label, float labelMaxX) {
    const RowMetrics& metrics = MetricsOf(_ui);
    UiNode& shell = AddRuledShell(fmt::format("Row_{}", label), metrics.Height);
    _ui.CreateText(shell, "Lbl", Place::Zone({0, 0}, {labelMaxX, 1}, {6, 0}), label, metrics.LabelFontSize,
                   UiTheme::ParchmentIvory, TextAlign::Left);
    return shell;
}

void SettingsPage::Build(const SectionRow& row) {
    UiNode& shell = AddShell(fmt::format("Sec_{}", row.Title), SectionHeight);
    CreateDiamond(shell, "SecDiamond", Place::At({0, 0}, {8, 19}, {8, 8}), UiTheme::ChampagneGold);
    _ui.CreateText(shell, "SecTitle", Place::Fill({22, 10}, {-2, -2}), row.Title, 20, UiTheme::BronzeBright,
                   TextAlign::BottomLeft, TextStyle::GoldHeader)
        .SetSpacing(3.2f)
        .SetWrap(false);
    CreateDiamondHairline(shell, "SecLine", Place::Zone({0, 0}, {1, 0}, {0, 2}, {0, 3.5f}), 0.42f);
}

void SettingsPage::Build(const ToggleRow& row) {
    UiNode& shell = AddLabelledShell(row.Label, row.ShowsCursor ? 0.62f : 0.75f);
    if (row.ShowsCursor) {
        // The larger inset puts the preview to the left of the toggle, which is also why this
        // row's label is narrower.
        CreateImage(shell, "CursorPreview", AtRightEdge({34, 34}, 92),
                    Icon(_ui[Art::CursorBronzeSprite]).Or(Flat(UiTheme::BronzeBright)));
    }
    // Flips the value in the record, not the widget's state, so the record decides even if the
    // toggle shows something older. The row is copied into the handler, which outlives this call.
    const auto flip = [this, row] {
        bool& value = _editor.Values().*row.Field;
        value = !value;
        _editor.Commit(row.Effect);
    };
    PillToggle& toggle = _ui.CreatePillToggle(shell, fmt::format("Toggle_{}", row.Label),
                                              AtRightEdge(PillToggle::StandardSize), false, flip);
    AddRefresher([&toggle, row](const SettingsData& data) { toggle.SyncVisual(data.*row.Field); });
}

void SettingsPage::Build(const SliderRow& row) {
    const auto slide = [this, row](float value) {
        // Rounds to the nearest step: with 20 steps per unit, 0.437 becomes 8.74, then 9, and is
        // stored as 0.45. With no steps the value is stored as it is.
        _editor.Values().*row.Field = row.StepsPerUnit > 0.0f
                                          ? static_cast<float>(RoundToInt(value * row.StepsPerUnit)) / row.StepsPerUnit
                                          : value;
        _editor.CommitSliding(row.Effect);
    };
    const Place place = Place::Zone({0.46f, 0.5f}, {1, 0.5f}, {0, -18}, {-ControlInset, 18});
    UiSlider& slider = _ui.CreateDiamondSlider(AddLabelledShell(row.Label, 0.45f), fmt::format("Sl_{}", row.Label),
                                               place, {.Min = row.Min, .Max = row.Max, .OnChanged = slide})
                           .Slider();
    // Set silently, since a reported change would run the slide handler and commit again in the
    // middle of a refresh.
    AddRefresher([&slider, row](const SettingsData& data) { slider.SetValueSilently(data.*row.Field); });
}

void SettingsPage::Build(const DropdownRow& row) {
    const RowMetrics& metrics = MetricsOf(_ui);
    DropdownPill& pill = _ui.CreateDropdownPill(AddLabelledShell(row.Label, 0.54f), fmt::format("Drop_{}", row.Label),
                                                AtRightEdge(metrics.PillSize), "", metrics.PillFontSize, {});
    pill.ValueLabel().FitOneLine(metrics.PillMinFontSize, metrics.PillFontSize);
    const auto choose = [this, row](int index) {
        row.Choose(_editor.Values(), index);
        _editor.Commit(row.Effect);
    };
    // Set after creation because the handler needs the pill itself to open the popup at. Options
    // and selection are read at the click, so the list reflects the settings of that moment.
    pill.SetOnClick(
        [this, &pill, row, choose] { _popup.Open(pill, row.Options(), row.Selected(_editor.Values()), choose); });
    AddRefresher([&pill, row](const SettingsData& data) { pill.ValueLabel().SetText(CaptionOf(row, data)); });
}

void SettingsPage::Build(const PresetImpactRow&) {
    UiText& text = _ui.CreateText(AddRuledShell("PresetImpactLine", 34), "ImpactTxt", Place::Fill({4, 2}, {-4, -4}), "",
                                  MetricsOf(_ui).ImpactFontSize, UiTheme::BronzeBright, TextAlign::Left);
    // The text depends on the preset alone, so it also changes when editing a graphics row makes
    // the editor detect another preset.
    AddRefresher([&text](const SettingsData& data) {
        text.SetText(SettingsLabels::PresetImpactDescription(data.QualityPreset));
    });
}

} // namespace Tarnwick::UI
