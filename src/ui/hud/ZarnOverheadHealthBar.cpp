/*
 * Draws the bar above the champion's head and pins it to the head's place on the screen. The
 * constructor builds the nodes once and leaves them hidden. `Sync` then stores the head's point in
 * the world, decides whether the bar shows, and copies health, Doom and level into the nodes.
 * `FollowHead` projects the stored point, and `Update` calls it again, so a camera that has moved
 * since needs no new game state.
 */
#include "ui/hud/ZarnOverheadHealthBar.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "core/world/ArenaMapData.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "ui/hud/HealthGauge.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

using namespace ChromeMetrics;

// Both sizes are 4 to 1, so the zones, which are fractions of the bar, keep their proportions in
// either layout.
constexpr Vec2 DesktopSize{158.0f, 39.5f};
constexpr Vec2 MobileSize{136.0f, 34.0f};
constexpr float WorldHeadOffsetY = 2.16f;
constexpr float NearestDepth = 0.1f;
// The head may be this far outside the screen before the bar is hidden, so the bar slides over the
// edge instead of vanishing at it.
constexpr float OffScreenMarginPixels = 80.0f;

constexpr HealthGaugeLook GaugeLook{
    .Drain = {1.0f, 0.86f, 0.56f, 0.94f},
    .HealFlash = {0.76f, 1.0f, 0.72f, 0.78f},
    .Shield = {0.8f, 0.96f, 1.0f, 0.92f},
    .LowHealth = {0.88f, 0.24f, 0.28f, 1.0f},
    .Ticks = {.HpPerMinorTick = 100.0f, .MinorPerMajor = 10, .MinorWidth = 1.15f, .MajorWidth = 2.2f},
};
constexpr Color DoomChargeColor{0.54f, 0.3f, 0.92f, 0.96f};
constexpr Color DoomReadyColor{0.45f, 0.94f, 1.0f, 1.0f};
constexpr Color DoomGlowColor{0.55f, 0.9f, 1.0f, 0.0f};
// Fractions of a 4 to 1 bar: 0.01 of 158 and 0.04 of 39.5 are both 1.58 units, so the glow reaches
// out evenly on all four sides.
constexpr Vec2 DoomGlowReach{0.01f, 0.04f};

HealthGauge& AddTroughsAndGauge(UiFactory& ui, UiNode& bar) {
    const Place health = Place::Zone(OverheadHpMin, OverheadHpMax);
    CreateImage(bar, "HpTroughBg", health, Flat({0.05f, 0.03f, 0.09f, 0.92f}));
    CreateImage(bar, "DoomTroughBg", Place::Zone(OverheadDoomMin, OverheadDoomMax), Flat({0.04f, 0.02f, 0.08f, 0.92f}));
    return bar.Add<HealthGauge>("HpStrip", health, ui, GaugeLook);
}

/// Returns the text in the level badge.
UiText& AddFrame(UiFactory& ui, UiNode& bar) {
    const Place badge = Place::Zone(OverheadLevelMin, OverheadLevelMax);
    if (const Sprite& art = ui[Art::FrameZarnOverheadBar]) {
        CreateImage(bar, "BezelFrame", Place::Fill(), Stretched(art));
    } else {
        AddEngravedBronzeBorder(bar.Add("BezelFallback", Place::Zone(OverheadHpMin, OverheadHpMax, {-2, -2}, {2, 2})),
                                GoldBorder);
        CreateImage(bar, "LvlBgFallback", badge, Icon(ui.Theme().CircleSprite(), UiTheme::ZarnPlumDark));
    }
    return CreateLabel(ui, bar, "LevelNum", badge, "1", {9, 15.5f}, UiTheme::BronzeBright, TextAlign::CenterGlyphs,
                       TextStyle::GoldHeader)
        .SetSpacing(0.0f);
}

} // namespace

// Members are initialised in the order the header declares them: troughs and gauge, Doom fill,
// glow, then frame and level number. Moving a member there would also change the order of the
// children.
ZarnOverheadHealthBar::ZarnOverheadHealthBar(const UiSeat& seat, UiFactory& ui, const Engine::RenderWorld& world)
    : UiNode(seat), _world(world), _health(AddTroughsAndGauge(ui, *this)),
      _doom(CreateImage(*this, "DoomFill", Place::Zone(OverheadDoomMin, OverheadDoomMax),
                        Filled(GlossSprite(ui), DoomChargeColor))),
      _doomGlow(CreateImage(*this, "DoomReadyGlow",
                            Place::Zone(OverheadDoomMin - DoomGlowReach, OverheadDoomMax + DoomGlowReach),
                            Flat(DoomGlowColor))),
      _level(AddFrame(ui, *this)) {
    // The pivot is the middle of the lower edge, so the bar stands on the point that `FollowHead`
    // sets.
    SetPlace(Place::Centered(DesktopSize).WithPivot({0.5f, 0.0f}));
    SetActive(false);
}

void ZarnOverheadHealthBar::ApplyLayout(bool isMobileLayout) {
    SetSize(isMobileLayout ? MobileSize : DesktopSize);
}

void ZarnOverheadHealthBar::Sync(const HudFrame& frame, float dt, float pulse) {
    const Core::ZarnCombatLogic& logic = frame.Logic;
    const float ground = frame.Map != nullptr ? frame.Map->SampleHeight(frame.PlayerPosition) : 0.0f;
    _head = ToWorld(frame.PlayerPosition, ground + WorldHeadOffsetY);
    // A dead champion's head is not projected at all. On hidden frames the method ends below, so
    // the trail is not stepped and keeps its state until the bar shows again.
    SetActive(!logic.IsDead() && FollowHead());
    if (!IsActive()) {
        return;
    }

    const auto health = HealthReading::Of(logic.CurrentHp(), logic.Stats().MaxHp(), logic.CurrentShield());
    _trail.Step(health, dt);
    _health.Show(health, _trail, pulse);

    const bool ready = logic.Doom().IsDoomReady();
    _doom.SetFillAmount(logic.Doom().DoomNormalized());
    // The mix runs from 0.45 at pulse 0 to 0.9 at pulse 1, so a ready charge keeps some of the
    // bright colour at the pulse's low point.
    _doom.SetColor(ready ? Lerp(UiTheme::ArcaneDoomViolet, DoomReadyColor, 0.45f * pulse + 0.45f) : DoomChargeColor);
    _doomGlow.SetEnabled(ready);
    if (ready) {
        _doomGlow.SetAlpha(0.22f + 0.24f * pulse);
    }
    _level.Show("{}", frame.Xp.Level());
}

bool ZarnOverheadHealthBar::FollowHead() {
    const Engine::Camera* camera = _world.MainCamera();
    if (camera == nullptr) {
        return false;
    }
    const Vec3 projected = camera->WorldToScreenPoint(_head);
    const Vec2 pixel(projected);
    const Rect reach{Vec2(-OffScreenMarginPixels), System().Screen().Size() + OffScreenMarginPixels};
    // A point behind the camera still projects to a pixel, hence the depth test. On a screen of
    // 1920 by 1080, x may run from -80 to 2000 and y from -80 to 1160. A failed test leaves the
    // old position in place.
    if (projected.z <= NearestDepth || !reach.Contains(pixel)) {
        return false;
    }
    // Whole units, or the thin marks would shimmer.
    const Vec2 local = Parent()->ScreenToLocal(pixel);
    SetPosition({Round(local.x), Round(local.y)});
    return true;
}

} // namespace Tarnwick::UI
