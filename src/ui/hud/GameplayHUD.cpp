/*
 * Owns the widgets of both layouts and those they share, and drives them from one frame of data.
 * UpdateHud switches the layout if needed, steps the shared motion, refreshes the layout in use
 * and then the shared widgets. Changes of size, settings, key labels or layout lead to Arrange,
 * which recomputes the placement from the stored scale, labels and screen size. The parts are
 * built in the constructor and stay for the HUD's lifetime; a layout not in use is only
 * deactivated.
 */
#include "ui/hud/GameplayHUD.h"

#include "base/Text.h"
#include "engine/scene/Context.h"
#include "engine/scene/Time.h"
#include "persistence/SettingsData.h"
#include "ui/hud/BossBar.h"
#include "ui/hud/DesktopHud.h"
#include "ui/hud/HudMotion.h"
#include "ui/hud/IntermissionPrompts.h"
#include "ui/hud/MilestoneBanner.h"
#include "ui/hud/MobileHud.h"
#include "ui/hud/QuarnMinimapUI.h"
#include "ui/hud/RecallBar.h"
#include "ui/hud/ZarnOverheadHealthBar.h"

namespace Tarnwick::UI {

/// From the back to the front.
struct GameplayHUD::Parts {
    ZarnOverheadHealthBar& Overhead;
    DesktopHud& Desktop;
    MobileHud& Mobile;
    QuarnMinimapUI& Minimap;
    BossBar& Boss;
    IntermissionPrompts& Prompts;
    RecallBar& Recall;
    MilestoneBanner& Milestone;
    // Stepped once per update and read by the widgets, so that their pulses keep time with each
    // other.
    HudMotion Motion{};
};

// Braced initialisers run in the order written, so the parts are added as children in the order of
// the fields. Moving a field moves its widget in front of or behind the others.
GameplayHUD::GameplayHUD(const UiSeat& seat, UiFactory& ui, const Engine::Context& context, const HudActions& actions)
    : UiNode(seat), _ui(ui), _context(context),
      _parts(std::make_unique<Parts>(Parts{
          .Overhead = Add<ZarnOverheadHealthBar>("ZarnOverheadHealthBar", {}, ui, context.Render),
          .Desktop = Add<DesktopHud>("DesktopHUD", Place::Fill(), ui, actions),
          .Mobile = Add<MobileHud>("MobileHUD", Place::Fill(), ui, actions),
          .Minimap = Add<QuarnMinimapUI>("QuarnMinimap", {}, ui, context),
          .Boss = Add<BossBar>("BossBar", Place::Pin({0.5f, 1}, {0, -16}, {526, 82}), ui),
          .Prompts = Add<IntermissionPrompts>("Prompts", Place::Fill(), ui, actions.OnSkipIntermission),
          .Recall = Add<RecallBar>("RecallProgressBar", {}, ui, actions.OnCancelRecall),
          .Milestone = Add<MilestoneBanner>("Milestone", Place::Fill(), ui),
      })) {
    // Fills in the default labels and, through Arrange, gives the HUD its first layout. It reaches
    // into the parts, so it has to wait until they exist.
    SetKeyLabels({});
}

// Defined here, where Parts is a complete type, as the unique_ptr needs for deleting it.
GameplayHUD::~GameplayHUD() = default;

void GameplayHUD::UpdateHud(const HudFrame& frame) {
    // Done before any refresh, so that a change of layout takes effect in this same frame and the
    // right one of the two is refreshed below.
    if (_ui.IsMobileLayout() != _isMobileLayout) {
        Arrange();
    }
    HudMotion& motion = _parts->Motion;
    // Must come before the refreshes, which read this frame's pulse and time step from it.
    motion.Step(frame, _context.Time.UnscaledDeltaTime(), _context.Time.UnscaledNow());

    if (_isMobileLayout) {
        _parts->Mobile.Refresh(frame, motion);
    } else {
        _parts->Desktop.Refresh(frame, motion);
    }
    _parts->Prompts.Refresh(frame);
    _parts->Recall.Refresh(frame.Recall, motion.Pulse());
    _parts->Boss.Refresh(frame.Boss, motion.DeltaTime());
    _parts->Minimap.UpdateMinimap(frame);
    _parts->Overhead.Sync(frame, motion.DeltaTime(), motion.Pulse());
    // The banner hangs below whichever reaches further down, the prompts or the boss bar. Their
    // depths are read after both have been refreshed, and the banner is moved before it animates.
    _parts->Milestone.KeepBelow(std::max(_parts->Prompts.HangingDepth(), _parts->Boss.HangingDepth()));
    _parts->Milestone.Animate(motion.DeltaTime());
    KeepTopClear(frame.AugmentHandOpen);
}

void GameplayHUD::KeepTopClear(bool covered) {
    // What hangs from the top would show through the augment screen's dimmer around its header, half hidden. It goes
    // on behind it unseen: a banner that is still due when the hand is taken comes back. The boss bar shows and hides
    // itself with the boss, so it is faded rather than put away.
    _parts->Boss.SetGroupAlpha(covered ? 0.0f : 1.0f);
    _parts->Prompts.SetActive(!covered);
    _parts->Milestone.SetActive(!covered);
}

void GameplayHUD::ShowBossAhead(const Core::EnemySimAgent& boss) {
    // A time step of zero shows the bar without advancing its animation. The next UpdateHud
    // replaces this boss with the frame's own.
    _parts->Boss.Refresh(&boss, 0.0f);
    _parts->Minimap.ShowEveryRankAhead();
}

void GameplayHUD::Update(const UiTime&) {
    // A change of size is caught here, while UpdateHud catches a change of layout.
    if (_size.HasChanged()) {
        Arrange();
    }
}

void GameplayHUD::ApplyUiSettings(const Persistence::SettingsData& settings) {
    _parts->Minimap.SetActive(settings.ShowMinimap);
    // A saved scale of 1.5 is drawn as 1.15. Arrange has to follow, since it hands the scale to
    // the widgets.
    _hudScale = Clamp(settings.HudScale, 0.85f, 1.15f);
    Arrange();
}

void GameplayHUD::SetKeyLabels(const HudKeyLabels& labels) {
    const auto labelOr = [](const std::string& label, const std::string& fallback) {
        return Text::IsBlank(label) ? fallback : label;
    };
    // A blank potion label returns to the default, whereas blank recall and shop labels keep their
    // present text. Slot labels are taken as they come. labelOr returns copies, so the old labels
    // have been read before the assignment replaces them.
    _keyLabels = {.Slots = labels.Slots,
                  .Potion = labelOr(labels.Potion, HudKeyLabels{}.Potion),
                  .Recall = labelOr(labels.Recall, _keyLabels.Recall),
                  .Shop = labelOr(labels.Shop, _keyLabels.Shop)};
    _parts->Desktop.SetKeyLabels(_keyLabels);
    // The shop and recall keys also appear in the prompts and in the recall hint, which are
    // written while arranging.
    Arrange();
}

void GameplayHUD::Arrange() {
    const Vec2 screen = _size.Take();
    _isMobileLayout = _ui.IsMobileLayout();
    _parts->Desktop.SetActive(!_isMobileLayout);
    _parts->Mobile.SetActive(_isMobileLayout);
    _parts->Overhead.ApplyLayout(_isMobileLayout);
    _parts->Overhead.SetScale(_hudScale);
    // The minimap gets its layout and scale before ArrangeForDesktop reads its footprint, or the
    // console would be fitted around a minimap of the wrong size.
    _parts->Minimap.ApplyLayout(_isMobileLayout ? Core::UiLayoutMode::MobileTouch : Core::UiLayoutMode::Desktop,
                                IsCompactScreen(screen));
    _parts->Minimap.SetScale(_hudScale);
    if (_isMobileLayout) {
        ArrangeForMobile();
    } else {
        ArrangeForDesktop(screen);
    }
}

void GameplayHUD::ArrangeForDesktop(Vec2 screen) {
    const ConsoleFit console = FitConsole(screen, _hudScale, _parts->Minimap.Footprint());
    _parts->Desktop.Fit(_hudScale, console);
    _parts->Prompts.ArrangeForDesktop(console, _keyLabels.Shop);
    // Shares the console's offset, so the bar stays centred above it when it slides left. At full
    // width the console's top is at about 233, which puts the bar at about 287.
    _parts->Recall.SetPlace(Place::Pin({0.5f, 0}, {console.OffsetX, console.Top() + 54.0f}, {390, 58}));
    _parts->Recall.SetHint(fmt::format("[{}] / MOVE TO CANCEL", _keyLabels.Recall));
}

void GameplayHUD::ArrangeForMobile() {
    _parts->Mobile.Fit(_hudScale);
    _parts->Prompts.ArrangeForMobile();
    _parts->Recall.SetPlace(Place::Pin({0.5f, 0}, {0, 174}, {350, 58}));
    _parts->Recall.SetHint("TAP X / MOVE TO CANCEL");
}

// "WAVE 7" pulses the wave banner, "WAVE 7 CLEARED" goes to the centre banner, and an empty title
// does nothing.
void GameplayHUD::ShowMilestone(std::string_view title) {
    if (IsPlainWaveStartTitle(title)) {
        PulseWaveBanner();
    } else if (!title.empty()) {
        _parts->Milestone.Show(title);
    }
}

void GameplayHUD::PulseWaveBanner() {
    _parts->Desktop.PulseWaveBanner();
}

bool GameplayHUD::IsPlainWaveStartTitle(std::string_view title) {
    title = Text::Trim(title);
    for (const std::string_view prefix : {"WAVE ", "ENDLESS WAVE "}) {
        if (Text::StartsWithIgnoreCase(title, prefix)) {
            // Only digits may follow the prefix, so "WAVE 7: ELITE" fails at the colon. A bare
            // "WAVE " has lost its space to the trim and no longer matches the prefix. No title
            // can start with both prefixes, so the first match decides.
            return title.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
        }
    }
    return false;
}

QuarnMinimapUI& GameplayHUD::Minimap() const {
    return _parts->Minimap;
}

ZarnOverheadHealthBar& GameplayHUD::OverheadBar() const {
    return _parts->Overhead;
}

bool GameplayHUD::IsMilestoneBannerActive() const {
    return _parts->Milestone.IsShowing();
}

bool GameplayHUD::IsRecallBarActive() const {
    return _parts->Recall.IsActive();
}

float GameplayHUD::RecallBarFillAmount() const {
    return _parts->Recall.Progress();
}

UiButton& GameplayHUD::RecallCancelButton() const {
    return _parts->Recall.CancelButton();
}

} // namespace Tarnwick::UI
