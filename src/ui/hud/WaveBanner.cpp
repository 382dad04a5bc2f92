/*
 * Builds the wave banner around whichever painting the theme has and fills in its texts and strip
 * each frame. `Dress` runs first, choosing the art together with the matching `Metrics`, and the
 * constructor then places the labels and the strip by them.
 */
#include "ui/hud/WaveBanner.h"

#include "core/waves/WaveDirectorLogic.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr float SmallestFontShare = 0.55f;

Place ZoneOf(const Rect& anchors) {
    return Place::Zone(anchors.Min, anchors.Max);
}

} // namespace

/// Where the painting has room for each thing.
struct WaveBanner::Metrics {
    float Aspect;
    Rect Crest;
    Rect Wave;
    Rect Remaining;
    Rect Progress;
};

// `_metrics` must stay declared before the labels, whose places are read from it. The fonts may
// shrink to 0.55 of their size: 17.5 goes down to about 9.6.
WaveBanner::WaveBanner(const UiSeat& seat, UiFactory& ui, const WaveBannerStyle& style)
    : UiImage(seat), _metrics(Dress(ui, style.Width)), _remainingFormat(style.RemainingFormat),
      _wave(CreateLabel(ui, *this, "WaveTxt", ZoneOf(_metrics.Wave), "WAVE 1",
                        {SmallestFontShare * style.WaveFont, style.WaveFont}, Colors::White, TextAlign::BottomLeft,
                        TextStyle::GoldHeader)),
      _remaining(CreateLabel(ui, *this, "RemTxt", ZoneOf(_metrics.Remaining), "Remaining: 38",
                             {SmallestFontShare * style.RemainingFont, style.RemainingFont}, UiTheme::WarmCream,
                             TextAlign::TopLeft)) {
    _wave.Label().SetGradient({UiTheme::ParchmentIvory, UiTheme::ChampagneGold}).SetSpacing(1.6f);
    CreateImage(*this, "WaveProgBg", ZoneOf(_metrics.Progress), Flat({0.05f, 0.03f, 0.09f, 0.85f}));
    _progress = &CreateImage(*this, "WaveProgFill", ZoneOf(_metrics.Progress),
                             Filled(ui[Art::FillBarGlossNeutral], UiTheme::ChampagneGold));
    _progress->SetFillAmount(0.0f);
}

const WaveBanner::Metrics& WaveBanner::Dress(UiFactory& ui, float width) {
    static constexpr Metrics Crested{
        .Aspect = ChromeMetrics::WaveCrest7CAspect,
        .Crest = {{0.068f, 0.3f}, {0.165f, 0.7f}},
        .Wave = {{0.232f, 0.545f}, {0.755f, 0.762f}},
        .Remaining = {{0.232f, 0.368f}, {0.755f, 0.538f}},
        .Progress = {{0.229f, 0.256f}, {0.771f, 0.322f}},
    };
    static constexpr Metrics Plain{
        .Aspect = ChromeMetrics::WaveBannerAspect,
        .Crest = {{0.049722224f, 0.265f}, {0.18027778f, 0.735f}},
        .Wave = {{0.245f, 0.515f}, {0.73f, 0.745f}},
        .Remaining = {{0.245f, 0.315f}, {0.73f, 0.505f}},
        .Progress = {{0.245f, 0.225f}, {0.725f, 0.28f}},
    };

    // Tests the same picture that `FirstOf` tries first below, so the metrics always fit the art.
    // Every fallback uses the plain set.
    const Metrics& metrics = ui[Art::FrameWaveCrest7C] ? Crested : Plain;
    SetSize({width, width / metrics.Aspect});
    if (const Sprite& art = ui.Theme().FirstOf({Art::FrameWaveCrest7C, Art::HudWaveBanner})) {
        Icon(art).ApplyTo(*this);
    } else {
        Sliced(ui[Art::FrameHudCornerBadge]).Or(Flat(UiTheme::ZarnPlumDark, 3.0f)).ApplyTo(*this);
    }
    if (const Sprite& crest = ui[Art::IconHudWaveCrest]) {
        CreateImage(*this, "WaveCrest", ZoneOf(metrics.Crest), Icon(crest));
    }
    // Refers to one of the two static sets, so it stays valid for as long as the banner keeps it.
    return metrics;
}

void WaveBanner::Refresh(const HudFrame& frame, const HudMotion& motion) {
    // The readout also compares the format, so unlocking endless mode rewrites the text even if
    // the wave's number is unchanged.
    _wave.Show(frame.Waves.EndlessUnlocked() ? "ENDLESS {}" : "WAVE {}", frame.Waves.CurrentWave());
    if (frame.Waves.Phase() == Core::WavePhase::Intermission) {
        _remaining.ShowText("Wave Cleared!");
    } else {
        _remaining.Show(_remainingFormat, motion.EnemiesRemaining());
    }
    _progress->SetFillAmount(motion.WaveProgress());
}

} // namespace Tarnwick::UI
