/*
 * Builds the pause panel and the end-of-run summary as two modals under one node, and shows them
 * on request. The constructor creates both roots hidden and then fills each with a box, a header
 * and a column of buttons tied to the caller's actions. Both are opened through `Present`, which
 * raises the modal and places the focus. The summary's title, text and button links are set anew
 * by each `ShowSummary`, since one run can end up there more than once.
 */
#include "ui/screens/PauseAndSummaryUI.h"

#include "core/ArtBible.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

constexpr float PauseButtonWidth = 388.0f;
constexpr float SummaryButtonWidth = 440.0f;

UiImage& AddModal(UiNode& parent, std::string_view name) {
    UiImage& modal = CreatePanel(parent, name, Place::Fill(), UiTheme::ObsidianScrim);
    modal.SetModal(true);
    modal.SetActive(false);
    return modal;
}

// The box is made of two nodes: a backing that has the size and an ornate panel that fills it.
// With the window art the backing is clear; without it, the backing is the nearly opaque ground.
// The panel is returned, so the backing is its parent.
UiNode& AddBox(UiFactory& ui, UiNode& modal, std::string_view name, Vec2 size) {
    const Sprite& window = ui[Art::FrameWindowOrnateSliced];
    UiNode& backing = CreatePanel(modal, fmt::format("{}Bg", name), Place::At({0.5f, 0.5f}, {0, -5}, size),
                                  window ? Colors::Clear : UiTheme::ZarnPlumDark.WithAlpha(0.97f));
    return CreateOrnatePanel(backing, name, Place::Fill(), window);
}

/// A column of buttons down the middle of a box.
struct ButtonColumn {
    UiFactory& Ui;
    UiNode& Box;
    float Width;

    // The action is taken by const reference because `OnRestart` and `OnMainMenu` each serve a
    // button in both modals, and moving from them would leave the second one empty.
    UiButton* Add(std::string_view label, float y, ButtonStyle style, const OnClick& onClick) const {
        return &Ui.CreateOrnateButton(Box, fmt::format("Btn_{}", label), Place::At({0.5f, 0.5f}, {0, y}, {Width, 62}),
                                      label, style, 21, onClick);
    }
};

// Whole seconds are rounded down: 754.9 gives 754, shown as 12:34. Minutes do not roll over into
// hours, so 3725 seconds read 62:05. The result holds colour and bold tags, so the label it goes
// to must keep its markup on.
std::string Describe(const RunSummary& run) {
    const int seconds = FloorToInt(run.DurationSeconds);
    return fmt::format("Wave Reached:  <color=#F0CE7A><b>{}</b></color>\n"
                       "Enemies Slain:  <color=#F0CE7A><b>{}</b></color>\n"
                       "Champion Level:  <color=#E5CB91><b>{}</b></color>    •    "
                       "Items:  <color=#F0CE7A><b>{}/6</b></color>\n"
                       "Run Duration:  <color=#F3E7CC><b>{:02}:{:02}</b></color>",
                       run.Wave, run.Kills, run.Level, run.ItemCount, seconds / 60, seconds % 60);
}

} // namespace

PauseAndSummaryUI::PauseAndSummaryUI(const UiSeat& seat, UiFactory& ui, const PauseActions& actions)
    : UiNode(seat), _pauseRoot(AddModal(*this, "PauseModal")), _summaryRoot(AddModal(*this, "SummaryModal")) {
    BuildPausePanel(ui, actions);
    BuildSummary(ui, actions);
}

void PauseAndSummaryUI::BuildPausePanel(UiFactory& ui, const PauseActions& actions) {
    UiNode& box = AddBox(ui, _pauseRoot, "PauseBox", {540, 514});
    // The backing, not the box itself, so that `SetPauseCovered` hides the ground together with
    // everything on it.
    _pauseBox = box.Parent();
    UiNode& plaque = ui.CreateBannerPlaque(box, "PauseHeaderPlaque", Place::Pin({0.5f, 1}, {0, 22}, {340, 80}), 80);
    ui.CreateText(plaque, "Title", Place::Fill({40, 4}, {-40, -4}), "PAUSED", 34, UiTheme::BronzeBright,
                  TextAlign::Center, TextStyle::GoldHeader)
        .SetSpacing(6.0f)
        .SetWrap(false);
    CreateDiamondHairline(box, "PauseDiv", Place::Zone({0.16f, 1}, {0.84f, 1}, {0, -88}, {0, -86.5f}), 0.5f);

    const ButtonColumn column{ui, box, PauseButtonWidth};
    _resumeButton = column.Add("RESUME", 104, ButtonStyle::Primary, actions.OnResume);
    // A braced list is evaluated from left to right, so the buttons are also created from top to
    // bottom. Their centres are 78 apart and each is 62 high, which leaves gaps of 16.
    WireVerticalNavigation({
        _resumeButton,
        column.Add("SETTINGS", 26, ButtonStyle::Secondary, actions.OnOpenSettings),
        column.Add("RESTART RUN", -52, ButtonStyle::Secondary, actions.OnRestart),
        column.Add("MAIN MENU", -130, ButtonStyle::Secondary, actions.OnMainMenu),
    });
}

void PauseAndSummaryUI::BuildSummary(UiFactory& ui, const PauseActions& actions) {
    UiNode& box = AddBox(ui, _summaryRoot, "SummaryBox", {720, 590});
    UiNode& plaque =
        ui.CreateBannerPlaque(box, "SummaryHeaderPlaque", Place::Zone({0.15f, 1}, {0.85f, 1}, {0, -62}, {0, 22}), 84);
    _summaryTitle = &ui.CreateText(plaque, "Title", Place::Fill({52, 6}, {-52, -6}), "RUN ENDED", 30,
                                   Core::ArtBible::DangerRed, TextAlign::Center, TextStyle::Bold)
                         .FitOneLine(18, 30);
    CreateDiamondHairline(box, "SumDiv", Place::Zone({0.14f, 1}, {0.86f, 1}, {0, -94}, {0, -92.5f}), 0.5f);

    // The lower edge, at 0.44 of 590, is about 35 below the box's middle. The first button,
    // centred at -84 and 62 high, begins at -53, so some 18 units stay free between them.
    UiNode& stats = CreateOrnatePanel(box, "SummaryStatsPlaque", Place::Zone({0.1f, 0.44f}, {0.9f, 0.8f}),
                                      ui[Art::DropdownPillFrame], Colors::White.WithAlpha(0.92f));
    _summaryBody = &ui.CreateText(stats, "Body", Place::Fill({20, 10}, {-20, -10}), "", 22, UiTheme::ParchmentIvory)
                        .SetLineSpacing(8.0f);

    const ButtonColumn column{ui, box, SummaryButtonWidth};
    _continueEndlessButton =
        column.Add("CONTINUE ENDLESS (WAVE 21+)", -84, ButtonStyle::Primary, actions.OnContinueEndless);
    _playAgainButton = column.Add("PLAY AGAIN", -160, ButtonStyle::Primary, actions.OnRestart);
    _summaryMenuButton = column.Add("MAIN MENU", -232, ButtonStyle::Secondary, actions.OnMainMenu);
}

// Hiding touches neither the focus nor the cover. A box hidden by `SetPauseCovered` stays hidden
// when the panel is shown again, until it is uncovered.
void PauseAndSummaryUI::SetPauseVisible(bool visible) {
    if (visible) {
        Present(_pauseRoot, *_resumeButton);
    } else {
        _pauseRoot.SetActive(false);
    }
}

// The root stays active, so `IsPauseOpen` still answers true while the box is hidden.
void PauseAndSummaryUI::SetPauseCovered(bool covered) {
    _pauseBox->SetActive(!covered);
}

void PauseAndSummaryUI::ShowSummary(const RunSummary& summary) {
    // Both branches restyle the title, because the same label may still carry the other outcome: a
    // run can pass the milestone, go on and then be lost.
    if (summary.VictoryMilestone) {
        UiTheme::ApplyEngravedSerifStyle(*_summaryTitle, TextStyle::GoldHeader).SetText("VICTORY — WAVE 20 CLEARED!");
    } else {
        UiTheme::ApplyEngravedSerifStyle(*_summaryTitle, TextStyle::Bold)
            .SetText("DEFEATED IN THE QUARN")
            .SetSpacing(2.6f)
            .SetColor(Core::ArtBible::DangerRed);
    }
    _summaryBody->SetText(Describe(summary));
    // A lost run cannot go on, so its summary hides this button and gives the focus to PLAY AGAIN.
    // The links are wired here and not in `BuildSummary`, as the buttons on show differ from one
    // summary to the next.
    _continueEndlessButton->SetActive(summary.VictoryMilestone);
    WireVerticalNavigation({_continueEndlessButton, _playAgainButton, _summaryMenuButton});
    Present(_summaryRoot, summary.VictoryMilestone ? *_continueEndlessButton : *_playAgainButton);
}

// The first call raises this whole node among its siblings, the second the modal above the other
// one in here. The modal is activated before the focus is set, so that the button is on show when
// it is selected.
void PauseAndSummaryUI::Present(UiNode& modal, UiButton& focus) {
    MoveToFront();
    modal.MoveToFront();
    modal.SetActive(true);
    SelectFirstInteractable(focus);
}

} // namespace Tarnwick::UI
