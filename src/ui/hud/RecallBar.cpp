/*
 * Shows how far a recall has got, with a fill that grows and a timer that counts down. The
 * constructor builds all the parts and leaves the bar hidden; after that `Refresh` alone decides
 * whether it shows, so it must also be called when there is no channel.
 */
#include "ui/hud/RecallBar.h"

#include "core/ArtBible.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

/// Returns the fill.
UiImage& AddTrack(UiFactory& ui, UiNode& bar) {
    UiNode& track =
        CreatePanel(bar, "RecallBarTrack", Place::Zone({0.055f, 0.3f}, {0.84f, 0.52f}), UiTheme::ObsidianInlay);
    UiImage& fill = CreateImage(track, "RecallBarFill", Place::Zone({0.008f, 0.12f}, {0.992f, 0.88f}),
                                Filled(ui[Art::FillHpEmerald7C], Core::ArtBible::FountainCyan));
    fill.SetFillAmount(0.0f);
    AddGaugeBezel(ui, track, "RecallBarBezel", Art::FrameChampionHpBarSliced, 12.0f);
    return fill;
}

// A beam that is almost transparent or almost black would not be seen on the dark track, so cyan
// takes its place. Channels of 0.04, 0.05 and 0.05 add up to 0.14 and are replaced; brighter beams
// keep their hue and become opaque.
Color BarColorFor(Color beam) {
    const bool invisible = beam.A <= 0.05f || beam.R + beam.G + beam.B < 0.15f;
    return invisible ? Core::ArtBible::FountainCyan : beam.WithAlpha(1.0f);
}

} // namespace

RecallBar::RecallBar(const UiSeat& seat, UiFactory& ui, OnClick onCancel)
    : UiImage(seat), _timer(CreateLabel(ui, *this, "RecallTimer", Place::Zone({0.46f, 0.54f}, {0.84f, 0.9f}), "4.0s",
                                        {10, 14}, UiTheme::ParchmentIvory, TextAlign::Right)),
      _fill(AddTrack(ui, *this)),
      _hint(CreateLabel(ui, *this, "RecallCancelHint", Place::Zone({0.055f, 0.05f}, {0.84f, 0.28f}), "", {8.5f, 10.5f},
                        UiTheme::ParchmentIvory.WithAlpha(0.78f), TextAlign::Center, TextStyle::Normal)
                .SetMarkup(false)),
      _cancel(ui.CreateOrnateButton(*this, "RecallCancelBtn", Place::Zone({0.865f, 0.18f}, {0.96f, 0.82f}), "X",
                                    ButtonStyle::Secondary, 14, std::move(onCancel))) {
    DressAsChrome(*this, PillSprite(ui), 58.0f);
    CreateLabel(ui, *this, "RecallTitle", Place::Zone({0.055f, 0.54f}, {0.45f, 0.9f}), "RECALLING", {10, 13.5f},
                UiTheme::ChampagneGold, TextAlign::Left, TextStyle::GoldHeader)
        .SetSpacing(1.6f);
    // The usual margins of a label would leave this one no room.
    _cancel.Find("Label")->SetPlace(Place::Fill());
    SetActive(false);
}

void RecallBar::Refresh(const std::optional<RecallChannel>& channel, float pulse) {
    SetActive(channel.has_value());
    // The fill keeps its last amount while hidden, and `Progress` goes on returning it.
    if (!channel) {
        return;
    }
    // One second into a channel of four fills a quarter, and the timer reads 3.0s.
    _fill.SetFillAmount(InverseLerp(0.0f, channel->Duration, channel->Elapsed));
    _fill.SetColor(Lerp(BarColorFor(channel->BeamColor), Colors::White, 0.12f * pulse));
    // Rounded up, so that it never reads zero while there is still time to be interrupted.
    _timer.Show("{:.1f}s", std::ceil(10.0f * std::max(0.0f, channel->Duration - channel->Elapsed)) / 10.0f);
}

} // namespace Tarnwick::UI
