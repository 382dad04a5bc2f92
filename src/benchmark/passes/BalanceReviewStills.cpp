// Phase 7: fixed stills for a review of how the balance changes look, with the interface on: the bottom river by night
// and by day, two hands of augment cards, the border of the arena from the game's own camera, and the threat ring.

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/Passes.h"
#include "core/horde/EnemyArchetypeDefinition.h"
#include "game/arena/ArenaScreens.h"

#include <array>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using VFX::AtmospherePreview;

constexpr int FirstStillFrames = 6;
constexpr int StillFrames = 4;

// The bottom river, from a camera fixed above its south bank.
constexpr Vec2 RiverChampion{58.0f, -57.0f};
constexpr float RiverChampionYawDeg = 180.0f;
constexpr Vec3 RiverCameraOffset{-1.0f, 16.5f, -12.5f}; ///< from the champion's ground, looking at `RiverLookOffset`
constexpr Vec3 RiverLookOffset{-1.0f, 0.0f, 0.0f};
constexpr float RiverFovDeg = 42.0f;

struct RiverStill {
    std::string_view File;
    AtmospherePreview Light;
    int Frames;
};

constexpr RiverStill RiverStills[] = {
    {"01_bot_river_night_fixed.png", {.TimeOfDay01 = 0.05f, .Wetness = 0.1f}, FirstStillFrames},
    {"02_bot_river_day_fixed.png", {.TimeOfDay01 = 0.45f, .Wetness = 0.0f}, StillFrames},
};

/// A hand of augments on the choice screen, with how many of the first the champion owns already.
struct AugmentHand {
    std::string_view File;
    std::array<std::string_view, 3> Ids;
    int FirstCardStacks;
};

constexpr AugmentHand AugmentHandStills[] = {
    {"03_boon_cards_setA.png", {"tempo_cadence", "echoing_hex", "forbidden_pact"}, 1},
    {"04_boon_cards_setB.png", {"iron_resolve", "shattering_impact", "umbral_aegis"}, 0},
};

// The game's camera over the border of the arena.
constexpr float VistaPitchDeg = 56.0f;
constexpr float VistaYawDeg = 15.0f;
constexpr float VistaHeight = 22.0f;
constexpr float VistaFovDeg = 38.0f;
constexpr float VistaFarClip = 280.0f;
constexpr float DayTime = 0.45f;

struct BorderStill {
    std::string_view File;
    Vec2 Ground;
    float TimeOfDay01;
};

constexpr BorderStill BorderStills[] = {
    {"05_vista_bot_se_day.png", {92.0f, -82.0f}, DayTime},
    {"06_vista_east_wall_day.png", {112.0f, -26.0f}, DayTime},
    {"07_vista_top_ne_redbase_day.png", {106.0f, 104.0f}, DayTime},
    {"08_vista_north_rim_day.png", {12.0f, 112.0f}, DayTime},
    {"09_vista_bot_se_dusk.png", {92.0f, -82.0f}, 0.78f},
};

/// The threat ring around the champion in the middle of the map, pointing at three enemies that only it knows of.
constexpr std::string_view RingPauseToken = "QaThreatRing";
constexpr BorderStill ThreatRingStills[] = {
    {"10_kvr3_threat_ring_day.png", {}, DayTime},
    {"11_kvr3_threat_ring_night.png", {}, 0.04f},
};

struct PreviewThreat {
    int Id;
    EnemyArchetypeId Preset;
    Vec2 Ground;
};

constexpr PreviewThreat PreviewThreats[] = {
    {9001, EnemyArchetypeId::BossBaronGrummoth, {18.0f, 22.0f}},
    {9002, EnemyArchetypeId::MeleeMinion, {-42.0f, 6.0f}},
    {9003, EnemyArchetypeId::MeleeMinion, {12.0f, -110.0f}},
};

class BalanceReviewStills {
public:
    BalanceReviewStills(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena) {}

    Engine::Routine Run();

private:
    void Prepare() const;
    Engine::Routine TakeRiver();
    Engine::Routine TakeAugmentHands();
    Engine::Routine TakeBorder();
    Engine::Routine TakeThreatRing();

    /// Waits that many frames and then for the end of the frame, and captures. The director is held, so the HUD is
    /// brought up to date here, as it would be in play.
    Engine::Routine CaptureAfter(int frames, std::string_view file);
    void Light(const AtmospherePreview& light) const { _arena.Stage.Atmosphere.ForcePreview(light); }
    /// The champion there, the fog around him, and the game's camera over him.
    void PlaceBorderShot(const BorderStill& still) const;

    BenchmarkRun& _run;
    const ArenaSet& _arena;
};

Engine::Routine BalanceReviewStills::Run() {
    Prepare();
    co_await TakeRiver();
    co_await TakeAugmentHands();
    co_await TakeBorder();
    co_await TakeThreatRing();
    Log::Info("[Phase7VisualQa] COMPLETE -> {}", _run.Config.OutputDir);
}

void BalanceReviewStills::Prepare() const {
    _arena.HoldActors();
    _arena.ShowAllScenery();
    _arena.ShowHud(true);
}

Engine::Routine BalanceReviewStills::TakeRiver() {
    const Vec3 ground = _arena.OnGround(RiverChampion);
    _arena.PlaceChampion(RiverChampion, RiverChampionYawDeg);
    _arena.Stage.FogOfWar.ForceUpdateNow(RiverChampion);
    Engine::Camera& camera = _arena.Camera;
    const Vec3 position = ground + RiverCameraOffset;
    camera.GetTransform().SetPositionAndRotation(position, LookRotation(ground + RiverLookOffset - position));
    camera.FieldOfView = RiverFovDeg;
    for (const RiverStill& still : RiverStills) {
        Light(still.Light);
        co_await CaptureAfter(still.Frames, still.File);
    }
}

Engine::Routine BalanceReviewStills::TakeAugmentHands() {
    UI::BoonSelectionUI& screen = _arena.Director.Screens().Boons;
    for (const AugmentHand& hand : AugmentHandStills) {
        std::vector<const Core::AugmentDefinition*> cards;
        for (const std::string_view id : hand.Ids) {
            if (const Core::AugmentDefinition* augment = Core::AugmentCatalog::GetById(id)) {
                cards.push_back(augment);
            }
        }
        const std::string_view first = hand.Ids[0];
        const int firstStacks = hand.FirstCardStacks;
        screen.Show(
            cards, [](const Core::AugmentDefinition&) {},
            [first, firstStacks](std::string_view id) { return id == first ? firstStacks : 0; });
        co_await CaptureAfter(StillFrames, hand.File);
    }
    screen.Hide();
}

Engine::Routine BalanceReviewStills::TakeBorder() {
    _arena.Camera.FarClip = VistaFarClip;
    for (const BorderStill& still : BorderStills) {
        PlaceBorderShot(still);
        co_await CaptureAfter(StillFrames, still.File);
    }
}

Engine::Routine BalanceReviewStills::TakeThreatRing() {
    std::vector<Core::EnemySimAgent> threats;
    for (const auto& [id, preset, ground] : PreviewThreats) {
        threats.push_back({.Id = id,
                           .Alive = true,
                           .Def = Core::EnemyArchetypeDefinition::CreatePreset(preset),
                           .Elite = Core::EliteModifier::None,
                           .Position = ground});
    }
    std::vector<const Core::EnemySimAgent*> shown;
    shown.reserve(threats.size());
    for (const Core::EnemySimAgent& threat : threats) {
        shown.push_back(&threat);
    }

    VFX::ZarnThreatRingVisual& ring = _arena.Stage.ThreatRing;
    Core::RunTimeController& time = _arena.Stage.TimeController;
    time.PushPause(RingPauseToken);
    const ScopeGuard release([&] {
        ring.ResetVisuals();
        time.PopPause(RingPauseToken);
    });
    for (const BorderStill& still : ThreatRingStills) {
        PlaceBorderShot(still);
        ring.ForcePreview(shown);
        co_await CaptureAfter(StillFrames, still.File);
    }
}

Engine::Routine BalanceReviewStills::CaptureAfter(int frames, std::string_view file) {
    const ArenaScreens& screens = _arena.Director.Screens();
    for (int frame = 0; frame < frames; ++frame) {
        screens.Refresh();
        co_await Engine::NextFrame();
    }
    screens.Refresh();
    co_await Engine::EndOfFrame();
    _run.Output.CaptureFramebufferPng(std::string(file));
}

void BalanceReviewStills::PlaceBorderShot(const BorderStill& still) const {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    champion.GetTransform().SetPosition(_arena.OnGround(still.Ground));
    champion.UpdateContactShadowGrounding();
    _arena.Stage.FogOfWar.ForceUpdateNow(still.Ground);
    Light({.TimeOfDay01 = still.TimeOfDay01, .Wetness = 0.0f});
    _arena.ApplyBookmarkCamera({.FocusXZ = still.Ground,
                                .PitchDeg = VistaPitchDeg,
                                .YawDeg = VistaYawDeg,
                                .Distance = VistaHeight,
                                .FovDeg = VistaFovDeg});
}

} // namespace

Engine::Routine RunPhase7BalanceVisualQaCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    BalanceReviewStills pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
