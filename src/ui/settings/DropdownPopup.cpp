/*
 * Places, builds and closes a list of options that hangs on a pill. `Open` lays a screen-wide
 * overlay, asks `LayOutDropdown` for a box, fills it with one button per option and moves the
 * focus into it. A click on an option or on the overlay goes through `CloseAndRefocus`, which
 * destroys the overlay and hands the focus back to the pill. The pill and overlay pointers are set
 * and cleared together, and the frame of the last closing is kept for callers that ask.
 */
#include "ui/settings/DropdownPopup.h"

#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

struct ListMetrics {
    float OptionHeight;
    float MaxHeight;
    /// Keeps the list off APPLY and CANCEL.
    float BottomMargin;
    float FontSize;
    float MinFontSize;
};

constexpr ListMetrics DesktopList{
    .OptionHeight = 38, .MaxHeight = 278, .BottomMargin = 132, .FontSize = 15.5f, .MinFontSize = 11.5f};
constexpr ListMetrics MobileList{
    .OptionHeight = 50, .MaxHeight = 350, .BottomMargin = 120, .FontSize = 17.5f, .MinFontSize = 12.5f};

constexpr float MinWidth = 220.0f;
constexpr float EndPadding = 6.0f;
constexpr float GapToPill = 4.0f;
constexpr float TopMargin = 24.0f;
constexpr float SideMargin = 10.0f;

constexpr Color ShadowColor{0.01f, 0.005f, 0.02f, 0.72f};
constexpr Color ListColor{0.055f, 0.043f, 0.088f, 0.985f};
constexpr Color SelectedColor{0.2f, 0.15f, 0.08f, 0.72f};
constexpr Color HoverColor{0.29f, 0.22f, 0.11f, 0.92f};

constexpr ButtonFeel DismissFeel{.Click = {0.45f, 0.04f}, .Tints = std::nullopt};
constexpr ButtonFeel OptionFeel{.Click = {0.72f, 0.04f}, .Tints = std::nullopt};

const ListMetrics& MetricsOf(bool isMobile) {
    return isMobile ? MobileList : DesktopList;
}

} // namespace

// Y grows upwards here. On a desktop screen 720 high, with a pill from 300 to 340 and ten options,
// the full height is 392 and the wanted height 278. There is 356 above and 168 below, so the list
// opens upwards from 344 to 622 and scrolls.
DropdownLayout LayOutDropdown(const Rect& pill, const Rect& screen, int optionCount, bool isMobile) {
    const ListMetrics& metrics = MetricsOf(isMobile);
    const float fullHeight = metrics.OptionHeight * static_cast<float>(optionCount) + 2 * EndPadding;
    const float wantedHeight = std::min(fullHeight, metrics.MaxHeight);
    const float roomAbove = screen.Max.y - pill.Max.y - TopMargin;
    const float roomBelow = pill.Min.y - (screen.Min.y + metrics.BottomMargin);
    // A list that fits below stays below, however much room there is above.
    const bool upwards = std::min(wantedHeight, roomAbove) > roomBelow;
    // Room for one option and the padding is kept even where the screen offers less, which is 50
    // on desktop.
    const float height =
        std::min(wantedHeight, std::max(metrics.OptionHeight + 2 * EndPadding, upwards ? roomAbove : roomBelow));

    const float width = std::max(MinWidth, pill.Size().x);
    // The outer `max` wins, so a list too wide for the screen keeps its left edge in view and runs
    // over on the right.
    const float left = std::max(screen.Min.x + SideMargin, std::min(pill.Min.x, screen.Max.x - width - SideMargin));
    const float bottom = upwards ? pill.Max.y + GapToPill : pill.Min.y - GapToPill - height;
    // The slack of one unit keeps rounding from giving a scroll bar to a list that fits.
    return {.Box = Rect::FromSize({left, bottom}, {width, height}), .Scrolls = fullHeight > height + 1.0f};
}

void DropdownPopup::Open(DropdownPill& pill, std::span<const std::string> options, int selected,
                         Callback<void(int)> onChosen) {
    // This has to come before `Close`, which would clear `_pill` and make the second click open
    // the list again.
    if (_pill == &pill) {
        CloseAndRefocus();
        return;
    }
    Close();
    // A list with nothing in it would be a box with no control to take the focus.
    if (options.empty()) {
        return;
    }
    _pill = &pill;
    _onChosen = std::move(onChosen);
    pill.Chevron().SetRotation(180.0f);
    // Fills the screen, so a click beside the list lands here and closes it.
    _overlay = &_ui.CreateCustomButton(_screen, "DropdownOverlay", Place::Fill(), Flat(Colors::Clear), DismissFeel,
                                       [this] { CloseAndRefocus(); });
    _overlay->SetNavigation(NavigationMode::None);
    _overlay->SetModal(true);

    const int count = static_cast<int>(options.size());
    // The pill is measured in the overlay's space, so that both rectangles share one origin.
    UiScrollView& list = AddList(LayOutDropdown(pill.RectIn(*_overlay), _overlay->LocalRect(), count, _isMobile));
    std::vector<UiControl*> buttons;
    for (int index = 0; const std::string& option : options) {
        UiButton& button = AddOption(list.Content(), index, option, index == selected);
        // The index moves on only after `AddOption` has used it, and the last row gets no
        // separator.
        if (++index < count) {
            CreateImage(button, "Sep", Place::Zone({0, 0}, {1, 0}, {10, 0}, {-10, 1}),
                        Flat(UiTheme::BronzeMid.WithAlpha(0.16f)));
        }
        buttons.push_back(&button);
    }
    WireVerticalNavigation(buttons);

    // A selection outside the options, such as -1, puts the focus on the first one.
    const int focused = selected >= 0 && selected < count ? selected : 0;
    buttons[static_cast<std::size_t>(focused)]->Focus();
    // The first option gives 1 and the last gives 0; the third of five gives 1 - 2/4 = 0.5. The
    // `max` avoids a division by zero when there is a single option.
    list.SetScrollPosition(1.0f - static_cast<float>(focused) / static_cast<float>(std::max(count - 1, 1)));
}

UiScrollView& DropdownPopup::AddList(const DropdownLayout& layout) {
    // The box is in the overlay's local space, while the pin counts from its lower left corner, so
    // that corner is subtracted.
    const Place place = Place::Pin({0, 0}, layout.Box.Min - _overlay->LocalRect().Min, layout.Box.Size());
    UiNode& popup = _overlay->Add("DropdownPopup", place);
    CreateImage(popup, "PopupShadow", Place::Fill({-6, -10}, {6, 2}), Flat(ShadowColor));
    CreateImage(popup, "PopupBg", Place::Fill(), Flat(ListColor, 1.8f));
    CreateImage(popup, "InnerHighlight", Place::Zone({0, 1}, {1, 1}, {2, -2.5f}, {-2, -1.5f}),
                Flat(UiTheme::ChampagneGold.WithAlpha(0.16f)));

    // The wider right margin leaves a strip for the scroll bar, which lies between 8.5 and 4 units
    // from the edge.
    const Place viewport = Place::Fill({2, EndPadding}, {layout.Scrolls ? -12 : -2, -EndPadding});
    auto& list = popup.Add<UiScrollView>("List", Place::Fill(), ScrollOptions{.Viewport = viewport, .Sensitivity = 32});
    if (layout.Scrolls) {
        list.AddScrollBar(Place::Zone({1, 0}, {1, 1}, {-8.5f, 8}, {-4, -8}),
                          {UiTheme::BronzeDark.WithAlpha(0.28f), UiTheme::ChampagneGold});
    }
    return list;
}

UiButton& DropdownPopup::AddOption(UiNode& list, int index, std::string_view text, bool isSelected) {
    const ListMetrics& metrics = MetricsOf(_isMobile);
    UiButton& button =
        _ui.CreateCustomButton(list, fmt::format("Option_{}", index), Place::Item(metrics.OptionHeight),
                               Flat(isSelected ? SelectedColor : Colors::Clear), OptionFeel, [this, index] {
                                   // Closing clears the pill and the overlay but leaves
                                   // `_onChosen` in place for the next line.
                                   CloseAndRefocus();
                                   _onChosen(index);
                               });
    RowHighlightParts parts{.HoverBg = CreateImage(button, "HoverBg", Place::Fill({2, 1}, {-2, -1}), Flat(HoverColor))};
    if (isSelected) {
        parts.Icon =
            CreateDiamond(button, "SelectedDiamond", Place::At({0, 0.5f}, {14, 0}, {7, 7}), UiTheme::BronzeBright);
    }
    parts.Label = _ui.CreateText(button, "OptionTxt", Place::Fill({28, 2}, {-12, -2}), text, metrics.FontSize,
                                 isSelected ? UiTheme::BronzeBright : UiTheme::ParchmentIvory, TextAlign::Left,
                                 isSelected ? TextStyle::Bold : TextStyle::Normal)
                      .FitOneLine(metrics.MinFontSize, metrics.FontSize);
    button.Attach<UiLuxuryRowHighlight>(_ui.Sounds(), std::move(parts));
    return button;
}

void DropdownPopup::Close() {
    if (IsOpen()) {
        // Each pointer is nulled before its object is touched, so `IsOpen` is already false while
        // the overlay is being destroyed.
        std::exchange(_pill, nullptr)->Chevron().SetRotation(0.0f);
        std::exchange(_overlay, nullptr)->Destroy();
        _closedFrame = _time.FrameCount();
    }
}

void DropdownPopup::CloseAndRefocus() {
    // Copied first, because `Close` clears the member.
    if (DropdownPill* pill = _pill) {
        Close();
        pill->Focus();
    }
}

bool DropdownPopup::ClosedThisFrame() const {
    // Before the first closing the optional is empty and equals no frame number.
    return _closedFrame == _time.FrameCount();
}

} // namespace Tarnwick::UI
