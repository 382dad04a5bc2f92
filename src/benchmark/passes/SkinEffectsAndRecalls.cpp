// Step 4: each skin's colours on the champion's effects (the Gloom mark, his four spells and the recall), six staged
// stills a skin; then two rounds of switching skins with a short recall after each, to show that the recall cleans up
// after itself and that what a skin loads lazily is let go again.

#include "base/Log.h"
#include "base/Random.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/SkinStaging.h"
#include "core/ArtBible.h"
#include "core/champion/CombatRequests.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/recall/ZarnRecallController.h"
#include "player/skin/ZarnSkinBinding.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Core::Skins::SkinVfxPalette;
using Player::SpellVisual;

// The field names are the keys of the report.
struct Step4SkinShowcaseEntry {
    // Filled over the whole of ShowSkin: the skin and its theme at the start, the recall flags by
    // StageRecall, the rest after the last still.
    std::string skinId;
    bool appliedOk = false;
    bool isVanillaTheme = false;
    bool recallStartedOk = false;
    bool recallPropActiveDuringChannel = false;
    // Starts out true, but ShowSkin overwrites it once the preview has been stopped.
    bool recallPropHiddenAfterStop = true;
    int loadedLazyVisuals = 0;
    int loadedLazyVfx = 0;
    std::int64_t managedBytes = 0;
    std::int64_t vorgeAllocatedBytes = 0;

    // The macro is handed the names one by one, so a new member has to be added here as well.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, skinId, appliedOk, isVanillaTheme, recallStartedOk, recallPropActiveDuringChannel,
                        recallPropHiddenAfterStop, loadedLazyVisuals, loadedLazyVfx, managedBytes, vorgeAllocatedBytes);
    }
};

// One switch of skin with its short recall. The prop and root readings are taken as soon as the
// recall ends, the loader and heap readings one frame later.
struct Step4SwitchRecallSample {
    int cycle = 0;
    std::string skinId;
    bool recallPropActive = false;
    bool recallPropRestored = true;
    int recallVfxRootCount = 0;
    int loadedLazyVisuals = 0;
    int loadedLazyVfx = 0;
    std::int64_t managedBytes = 0;
    std::int64_t vorgeAllocatedBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, cycle, skinId, recallPropActive, recallPropRestored, recallVfxRootCount,
                        loadedLazyVisuals, loadedLazyVfx, managedBytes, vorgeAllocatedBytes);
    }
};

struct Step4ShowcaseReport {
    std::string stageTag;
    int width = 0;
    int height = 0;
    bool vantrelBatcherEnabled = VantrelBatcherEnabled;
    std::vector<Step4SkinShowcaseEntry> skins;
    std::vector<Step4SwitchRecallSample> switchRecallCycles;
    // The final figures are read in Finish after the forced unload, to be held against the earlier
    // ones, which were taken with former skins' assets possibly still loaded.
    int finalLoadedLazyVisuals = 0;
    int finalLoadedLazyVfx = 0;
    int finalRecallVfxRootCount = 0;
    bool finalVanillaParityTheme = false;
    std::int64_t finalManagedBytes = 0;
    std::int64_t finalVorgeAllocatedBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, stageTag, width, height, vantrelBatcherEnabled, skins, switchRecallCycles,
                        finalLoadedLazyVisuals, finalLoadedLazyVfx, finalRecallVfxRootCount, finalVanillaParityTheme,
                        finalManagedBytes, finalVorgeAllocatedBytes);
    }
};

constexpr std::string_view ReportFile = "step4_vfx_recall_report.json";

// At this rate the ten frames of WShieldFrames come to a third of a second, and the three of
// EFuseFrames to a tenth.
constexpr int CaptureFps = 30;
constexpr int VfxQuality = 3;
constexpr float WorldPhaseSec = 12.0f;
constexpr int MountFrames = 2;
constexpr Vec3 Back{0.0f, 0.0f, -1.0f};
constexpr int WSlot = 1;
constexpr Vec2 WTarget{0.0f, 1.0f};

// CountRecallRoots searches by this name. Should the recall's root be called something else, the
// count would be 0 and look like a perfect cleanup.
constexpr std::string_view RecallRootName = "ZarnRecallVfxRoot";
constexpr float RecallPreviewProgress = 0.84f;
constexpr float ShortRecallSeconds = 0.4f;
// Half of ShortRecallSeconds, so the single tick of 0.2 s leaves a 0.4 s recall midway, and it is
// the cancel or the completion that ends it.
constexpr float ShortRecallStepSeconds = 0.2f;

// The passive Gloom scene: two marked minions, the first of them feared too, joined by a Gloom chain.
constexpr Vec2 MarkedLeft{-2.1f, -1.6f};
// Mirrors MarkedLeft at the same depth, so the chain runs 4.2 units straight across the picture's
// middle.
constexpr Vec2 MarkedRight{2.1f, -1.6f};
constexpr Vec2 MarkedFacing{0.0f, 1.0f};
constexpr float GloomSeconds = 5.0f;
constexpr float FearSeconds = 2.0f;
constexpr float GloomPopScale = 1.15f;

// The Q scene: the cast, and the bolt catching fire and landing further down its path.
constexpr float QSlashAhead = 0.6f;
constexpr float QSlashScale = 1.45f;
constexpr float QCastAhead = 1.1f;
constexpr float QBoltHeight = 0.9f;
constexpr float QMuzzleAhead = 0.9f;
// Measured from the centre along Back, like the other distances: the muzzle flash is at 0.9, the
// bolt catches fire 1.9 further on at 2.8 and lands another 1.0 on, at 3.8.
constexpr float QIgnitionAhead = 2.8f;
constexpr float QImpactAhead = 3.8f;
constexpr float QBurstScale = 1.35f;

constexpr int WShieldFrames = 10;
// The zone's middle lies 2.1 from the centre of the map, less than its radius of 3.4, so the
// champion stands inside it.
constexpr Vec2 EZoneGround{0.0f, -2.1f};
constexpr float EZoneRadius = 3.4f;
constexpr int EFuseFrames = 3;

/// What keeps going on every frame that a shot waits.
enum class FrameSync : std::uint8_t { None, StatusRig, StatusRigAndEnemies };

// Declared ahead because EffectShot holds a pointer to one of its member functions.
class SkinEffectsShowcase;

/// One still of a skin. The focus is above the centre of the map, where the champion stands.
struct EffectShot {
    // Follows the skin's id in the file name, so skin "x" gives stills/x_01_PassiveGloom.png, and
    // the numbers keep a skin's stills in order.
    std::string_view Suffix;
    // Put into the shared random generator before the shot is staged, so that a still does not
    // depend on how many numbers the shots before it drew.
    std::uint64_t Seed;
    /// How the champion starts: his W shield up, his Doom full, in his R look.
    bool Shield = false;
    bool DoomReady = false;
    bool UltLook = false;
    std::string_view Pose = {}; ///< none when empty
    float PoseTime = 0.0f;
    // Called without a null check, so a new row must name a stage, even one that does nothing.
    Engine::Routine (SkinEffectsShowcase::*Stage)() = nullptr;
    FocusPointShot Camera;
    // Reads _eZone, which StageE sets. A shot with another stage would light whatever place was
    // left there by an earlier shot.
    bool LightsAtEZone = false;
    // Frames between the staging and the capture. The effects run on meanwhile, so this also sets
    // how far along they are in the still.
    int Frames = 4;
    FrameSync Sync = FrameSync::None;
    /// Drawn back, where it must be, until the whole model shows, lifted as he may be.
    bool WholeModel = false;
};

// Runs the whole pass as nested coroutines that share the members below. ShowSkin fills _entry and
// _theme before the shots, because the stages take their colours from the theme and StageRecall
// writes its findings into the entry. Nothing here owns the run or the arena, so both must outlive
// the object.
class SkinEffectsShowcase {
public:
    SkinEffectsShowcase(BenchmarkRun& run, const ArenaSet& arena)
        : _run(run), _arena(arena), _stage(arena.Stage), _champion(arena.Stage.Champion),
          _skins(_champion.SkinBinding()), _recall(_champion.RecallController()), _loader(run.Services.SkinLoader) {}

    Engine::Routine Run();

private:
    // A static member rather than a free table, which lets its rows name the private stage
    // methods.
    static const EffectShot Shots[];

    void SetUp();
    Engine::Routine ShowSkin(std::string_view skinId);
    Engine::Routine TakeShot(const EffectShot& shot, std::string_view skinId);
    Engine::Routine SwitchWithRecalls(int cycle);
    Engine::Routine Finish();

    void ResetPlayerAndArena(float yawDeg, bool wShield, bool doomReady, bool ultVisual) const;
    void RefreshLightsAt(Vec3 focus) const;
    void SyncFrame(FrameSync sync) const;

    // The staging of the shots.
    Engine::Routine StagePassiveGloom();
    Engine::Routine StageQ();
    Engine::Routine StageW();
    Engine::Routine StageE();
    Engine::Routine StageR();
    Engine::Routine StageRecall();

    // Skips the unlock check, so a skin need not be earned to be shown. The former skin's assets
    // are left loaded, and Finish is where they are let go.
    bool Apply(std::string_view skinId) const {
        return _skins.ApplySkinById(skinId, {.BypassUnlockCheck = true, .UnloadUnusedPrevious = false});
    }
    Color Pick(Color vanilla, VFX::PaletteSlot slot) const { return _theme.Pick(vanilla, slot); }
    int CountRecallRoots() const;

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    ArenaStage& _stage;
    Player::ZarnCombatController& _champion;
    Player::ZarnSkinBinding& _skins;
    Player::ZarnRecallController& _recall;
    Core::Skins::SkinAssetLoader& _loader;
    // The ground point at the map's origin, known once SetUp has run. Cameras and effects are
    // placed relative to it.
    Vec3 _centre{};
    Step4ShowcaseReport _report;

    // Of the skin being staged.
    VFX::SkinVfxThemeSnapshot _theme;
    Vec3 _eZone{};
    Step4SkinShowcaseEntry _entry;
};

// The focus is an offset from _centre, which TakeShot adds: Above(0.95, 0.05, ...) looks at a
// point 0.95 over the ground and 0.05 along z from the champion.
constexpr FocusPointShot Above(float height, float z, float pitchDeg, float yawDeg, float distance, float fovDeg) {
    return {{0.0f, height, z}, pitchDeg, yawDeg, distance, fovDeg};
}

// The recall must stay last: ShowSkin checks after the loop that stopping it hides the prop, and
// the reset of a further shot would already have stopped it. Fields that a row leaves out keep the
// defaults of EffectShot, so the rows without Frames wait four.
const EffectShot SkinEffectsShowcase::Shots[] = {
    {.Suffix = "_01_PassiveGloom",
     .Seed = 4101,
     .DoomReady = true,
     .Pose = "Idle_Loop",
     .PoseTime = 0.35f,
     .Stage = &SkinEffectsShowcase::StagePassiveGloom,
     .Camera = Above(0.65f, -0.55f, 42.0f, 16.0f, 8.6f, 36.0f),
     .Sync = FrameSync::StatusRigAndEnemies},
    {.Suffix = "_02_Q_SorrowindBolt",
     .Seed = 4102,
     .Pose = "Spell1_Base",
     .PoseTime = 0.35f,
     .Stage = &SkinEffectsShowcase::StageQ,
     .Camera = Above(0.65f, -1.45f, 40.0f, 22.0f, 8.8f, 36.0f),
     .Sync = FrameSync::StatusRig},
    {.Suffix = "_03_W_HollowmereWard",
     .Seed = 4103,
     .Shield = true,
     .Pose = "Spell2_BASE",
     .PoseTime = 0.32f,
     .Stage = &SkinEffectsShowcase::StageW,
     .Camera = Above(0.85f, 0.0f, 36.0f, 18.0f, 7.6f, 36.0f),
     .Frames = 3,
     .Sync = FrameSync::StatusRig},
    {.Suffix = "_04_E_BrevanePall",
     .Seed = 4104,
     .Pose = "Spell3_0",
     .PoseTime = 0.42f,
     .Stage = &SkinEffectsShowcase::StageE,
     .Camera = Above(0.6f, -1.35f, 44.0f, 16.0f, 9.2f, 36.0f),
     .LightsAtEZone = true},
    {.Suffix = "_05_R_VorrakDive",
     .Seed = 4105,
     .UltLook = true,
     .Pose = "Spell4_Attack",
     .PoseTime = 0.35f,
     .Stage = &SkinEffectsShowcase::StageR,
     .Camera = Above(0.7f, 0.0f, 42.0f, 18.0f, 9.2f, 36.0f)},
    {.Suffix = "_06_Recall",
     .Seed = 4106,
     .Stage = &SkinEffectsShowcase::StageRecall,
     .Camera = Above(0.95f, 0.05f, 26.0f, 18.0f, 5.1f, 35.0f),
     .Frames = 3,
     .WholeModel = true},
};

Engine::Routine SkinEffectsShowcase::Run() {
    SetUp();
    Engine::Time& time = _run.Context.Time;
    time.SetCaptureRate(CaptureFps);
    // However the pass ends.
    const ScopeGuard backToRealTime([&time] { time.SetCaptureRate(0); });
    for (const std::string_view skinId : ShowcaseSkins) {
        co_await ShowSkin(skinId);
    }
    for (int cycle = 1; cycle <= SkinSwitchCycles; ++cycle) {
        co_await SwitchWithRecalls(cycle);
    }
    co_await Finish();
}

void SkinEffectsShowcase::SetUp() {
    PrepareEmptyPlazaForSkins(_run, _arena, WorldPhaseSec);
    _stage.Vfx.ApplyVfxQuality(VfxQuality);
    _run.Context.Time.SetTimeScale(1.0f);
    // The origin is put on the ground, so _centre carries the ground's height there.
    _centre = _arena.OnGround({});

    const Engine::Display& display = _run.Context.Display;
    _report.stageTag = _run.Config.StageTag;
    _report.width = display.Width();
    _report.height = display.Height();
}

Engine::Routine SkinEffectsShowcase::ShowSkin(std::string_view skinId) {
    // Assigns a whole new entry, so nothing measured on the skin before carries over.
    _entry = {.skinId = std::string(skinId), .appliedOk = Apply(skinId)};
    co_await Engine::WaitFrames(MountFrames);
    // Taken after the mounting frames, and kept as a snapshot for all six shots.
    _theme = _skins.ActiveVfxTheme();
    _entry.isVanillaTheme = _theme.IsVanilla;

    for (const EffectShot& shot : Shots) {
        co_await TakeShot(shot, skinId);
    }
    // The last still is of the recall.
    _recall.StopPreviewAndCleanup();
    // Read with no frame in between, so the prop has to vanish within the stop itself to be
    // reported as hidden.
    _entry.recallPropHiddenAfterStop = !_recall.IsRecallPropCurrentlyShown();
    // As Apply does not unload the former skin, these counts can include what earlier skins
    // brought in.
    _entry.loadedLazyVisuals = _loader.LoadedLazyVisualCount();
    _entry.loadedLazyVfx = _loader.LoadedLazyVfxCount();
    _entry.managedBytes = HeapBytes();
    _entry.vorgeAllocatedBytes = HeapBytes();
    _report.skins.push_back(std::move(_entry));
    _theme = {};
}

// The order matters: the reset clears the last shot and sets the starting state, the pose goes on
// top of it, and the stage adds its effects. Camera and lights come after the stage, which may
// have run for several frames and chosen the lit spot.
Engine::Routine SkinEffectsShowcase::TakeShot(const EffectShot& shot, std::string_view skinId) {
    _run.Context.Random.Reseed(shot.Seed);
    ResetPlayerAndArena(SkinChampionYaw, shot.Shield, shot.DoomReady, shot.UltLook);
    if (!shot.Pose.empty()) {
        PlayClipDeterministic(_champion.Object(), shot.Pose, shot.PoseTime);
    }
    co_await (this->*shot.Stage)();

    FocusPointShot camera = shot.Camera;
    camera.FocusPoint += _centre;
    _arena.ApplyFocusPointCamera(camera);
    RefreshLightsAt(shot.LightsAtEZone ? _eZone : _centre);
    for (int frame = 0; frame < shot.Frames; ++frame) {
        SyncFrame(shot.Sync);
        // Each frame fits the unchanged camera anew, so the shot follows the settling model and
        // the drawing back does not pile up from frame to frame.
        if (shot.WholeModel) {
            // Framed on the pose as it settles.
            _arena.ApplyFocusPointCamera(_arena.FitToPicture(camera, ChampionModelBounds(_champion.Object())));
        }
        co_await Engine::NextFrame();
    }
    // The picture is read from the framebuffer, so it has to wait until the last frame is drawn.
    co_await Engine::EndOfFrame();
    _run.Output.CaptureFramebufferPng(fmt::format("stills/{}{}.png", skinId, shot.Suffix));
}

// Brings the champion, the enemies and the effects back to a known start, so that a shot does not
// depend on the one before. The rules are reset before the shield and the Doom are given, as a
// later reset would take them away again.
void SkinEffectsShowcase::ResetPlayerAndArena(float yawDeg, bool wShield, bool doomReady, bool ultVisual) const {
    _recall.StopPreviewAndCleanup();
    _stage.Vfx.ClearAll();
    _arena.ClearEnemies();
    _champion.ResetForNewRun();
    Core::ZarnCombatLogic& rules = _champion.Logic();
    rules.ResetRun();
    _arena.PlaceChampion({}, yawDeg);
    if (wShield) {
        // The ward goes up at once.
        rules.TryCastSpell(WSlot, WTarget);
    }
    if (doomReady) {
        rules.Doom().AddDoom(1.0f);
    }
    _stage.TimeController.ClearAllPauses();
    _run.Context.Time.SetTimeScale(1.0f);
    // Cleared a second time, since the reset, the placing and the ward's cast may have set off
    // effects that do not belong in the still.
    _stage.Vfx.ClearAll();
    _champion.UpdateContactShadowGrounding();

    Player::ZarnAnimationDriver& animation = _champion.AnimDriver();
    // These looks are set on each reset, whether on or off, so the R look does not linger into the
    // recall shot.
    animation.SetUltVisualActive(ultVisual);
    animation.SetBrushStealthVisual(false);
    animation.SetDoomReadyVisual(doomReady);
    _stage.StatusRig.ResetVisuals();
    // Comes after the rig's reset and reads the rules, so a shield or full Doom given above is
    // shown from the start.
    _stage.StatusRig.Sync(rules);
}

void SkinEffectsShowcase::RefreshLightsAt(Vec3 focus) const {
    _stage.Culler.ForceRefresh();
    _arena.FocusLocalLights(ToGround(focus));
}

// The modes build on each other: StatusRigAndEnemies does both steps, StatusRig the first, None
// neither. A further mode would sync the rig too unless it is left out here.
void SkinEffectsShowcase::SyncFrame(FrameSync sync) const {
    if (sync != FrameSync::None) {
        _stage.StatusRig.Sync(_champion.Logic());
    }
    if (sync == FrameSync::StatusRigAndEnemies) {
        _arena.SyncAllActiveEnemyViews({});
    }
}

Engine::Routine SkinEffectsShowcase::StagePassiveGloom() {
    // Writes the marks straight into the simulation's agent, with no spell cast. When the spawned
    // id finds no agent, the minion is skipped, though the chain is still drawn to its place.
    const auto markMinion = [this](Vec2 ground, float fearSeconds) {
        const int id = _arena.Spawn(Core::EnemyArchetypeId::MeleeMinion, ground);
        if (Core::EnemySimAgent* minion = _arena.FindAgent(id)) {
            minion->GloomRemaining = GloomSeconds;
            minion->FearRemaining = fearSeconds;
            minion->Facing = MarkedFacing;
        }
    };
    markMinion(MarkedLeft, FearSeconds);
    markMinion(MarkedRight, 0.0f);
    // The marks were written to the agents behind the views' backs, so this hands them on before
    // the waiting frames begin.
    _arena.SyncAllActiveEnemyViews({});

    const Vec3 chainEnd = _arena.OnGround(MarkedRight);
    _stage.Vfx.PlayChainArc(_arena.OnGround(MarkedLeft), chainEnd,
                            Pick(Core::ArtBible::GloomMagenta, &SkinVfxPalette::GloomSigilColor));
    _stage.Vfx.PlayVfx(VFX::VfxKind::GloomPop, chainEnd, GloomPopScale);
    // Nothing is awaited, but co_return makes this a coroutine, as the Stage pointer requires.
    // StageQ, StageR and StageRecall do the same.
    co_return;
}

// The parts of the spell are all set off in one frame and spread along Back, so that a single
// still shows the cast, the ignition and the impact side by side.
Engine::Routine SkinEffectsShowcase::StageQ() {
    const Color primary = Pick(Core::ArtBible::ShadowPurple, &SkinVfxPalette::SpellQPrimary);
    const Color ignite = Pick(Core::ArtBible::DoomCyan, &SkinVfxPalette::SpellQIgnite);
    _champion.OnSlashArcVisual(_centre + Back * QSlashAhead, Back, QSlashScale, VFX::SlashStyle::Heavy);
    _champion.OnSpellVisual(SpellVisual::QCast, _centre + Back * QCastAhead, false);

    const Vec3 boltPath = _centre + Axis::Up * QBoltHeight;
    VFX::VfxPoolManager& vfx = _stage.Vfx;
    vfx.PlayCastMuzzle(boltPath + Back * QMuzzleAhead, Back, primary, QBurstScale);
    // The flash takes the same colour from the theme by itself.
    vfx.PlayIgnitionFlash(boltPath + Back * QIgnitionAhead, Back);
    vfx.PlayInkImpact(boltPath + Back * QImpactAhead, Back, ignite, QBurstScale);
    co_return;
}

// The ward was cast in ResetPlayerAndArena. It gets ten synced frames here and three more in
// TakeShot, while the blast, set off at the end, gets just those three.
Engine::Routine SkinEffectsShowcase::StageW() {
    for (int frame = 0; frame < WShieldFrames; ++frame) {
        SyncFrame(FrameSync::StatusRig);
        co_await Engine::NextFrame();
    }
    _champion.OnSpellVisual(SpellVisual::WBlast, _centre, true);
}

Engine::Routine SkinEffectsShowcase::StageE() {
    // Kept in the member because TakeShot lights this spot once the stage is done.
    _eZone = _arena.OnGround(EZoneGround);
    _champion.OnDelayedEZone(_eZone, EZoneRadius);
    // The delayed zone gets its three frames first, and the eruption then the shot's four before
    // the capture.
    co_await Engine::WaitFrames(EFuseFrames);
    _champion.OnSpellVisual(SpellVisual::EEruption, _eZone, false);
}

Engine::Routine SkinEffectsShowcase::StageR() {
    _champion.OnSpellVisual(SpellVisual::RDiveLanding, _centre, true);
    co_return;
}

Engine::Routine SkinEffectsShowcase::StageRecall() {
    // Jumps straight to 84 percent of the channel instead of playing it, and the flags are read at
    // once. The row names no clip, so TakeShot lays none over the recall.
    _recall.SetPreviewStateForShowcase(RecallPreviewProgress);
    _entry.recallStartedOk = _recall.IsRecalling();
    _entry.recallPropActiveDuringChannel = _recall.IsRecallPropCurrentlyShown();
    co_return;
}

// Goes through the whole sequence once, with one sample a switch. A skin that appears twice in the
// sequence gets two samples, told apart by their order.
Engine::Routine SkinEffectsShowcase::SwitchWithRecalls(int cycle) {
    for (std::size_t index = 0; index < std::size(SkinSwitchSequence); ++index) {
        const std::string_view skinId = SkinSwitchSequence[index];
        Apply(skinId);
        co_await Engine::NextFrame();

        Step4SwitchRecallSample sample{.cycle = cycle, .skinId = std::string(skinId)};
        _recall.TryStartRecall(ShortRecallSeconds);
        // Read before the tick, so it tells whether the prop is out from the very start of the
        // recall.
        sample.recallPropActive = _recall.IsRecallPropCurrentlyShown();
        _recall.TickRecall(ShortRecallStepSeconds);
        // Both ways of ending take turns: index 0 completes, 1 cancels, 2 completes. It goes by
        // the place in the sequence and not by the cycle, so a given place ends the same way in
        // every cycle.
        if (index % 2 == 1) {
            _recall.CancelRecall("cycle_test");
        } else {
            _recall.CompleteRecallNow();
        }
        sample.recallPropRestored = !_recall.IsRecallPropCurrentlyShown();
        _stage.Vfx.ClearAll();
        // Counted in the frame in which the recall ended, after the pooled effects were cleared,
        // so a root that is still attached now shows up as left behind.
        sample.recallVfxRootCount = CountRecallRoots();

        co_await Engine::NextFrame();
        // The frame above lets the switch settle before the loader is asked.
        sample.loadedLazyVisuals = _loader.LoadedLazyVisualCount();
        sample.loadedLazyVfx = _loader.LoadedLazyVfxCount();
        sample.managedBytes = HeapBytes();
        sample.vorgeAllocatedBytes = HeapBytes();
        _report.switchRecallCycles.push_back(std::move(sample));
    }
}

// Forces the unload that Apply put off, and waits for it, so that the final figures show what
// stays loaded.
Engine::Routine SkinEffectsShowcase::Finish() {
    if (_loader.UnloadUnusedSkinAssetsIfNeeded(true)) {
        // The unload runs over several frames, so counting straight away could still find assets
        // that are on their way out. When the loader starts none, this wait is skipped.
        while (_loader.IsUnloading()) {
            co_await Engine::NextFrame();
        }
    }
    co_await Engine::NextFrame();

    _report.finalLoadedLazyVisuals = _loader.LoadedLazyVisualCount();
    _report.finalLoadedLazyVfx = _loader.LoadedLazyVfxCount();
    _report.finalRecallVfxRootCount = CountRecallRoots();
    // Speaks of the skin that the last switch left on, so it depends on how SkinSwitchSequence
    // ends.
    _report.finalVanillaParityTheme = _skins.ActiveVfxTheme().IsVanilla;
    _report.finalManagedBytes = HeapBytes();
    _report.finalVorgeAllocatedBytes = HeapBytes();

    // The summary is logged only when the report was written, so its absence from the log points
    // to a failed write.
    if (_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        Log::Info("[Step4VfxRecallShowcase] COMPLETE -> {} (finalLazyVisuals={}, finalLazyVfx={}, recallRoots={}, "
                  "vanillaParity={})",
                  _run.Output.PathOf(ReportFile), _report.finalLoadedLazyVisuals, _report.finalLoadedLazyVfx,
                  _report.finalRecallVfxRootCount, TrueOrFalse(_report.finalVanillaParityTheme));
    }
}

// Compares the names of the champion's direct children. A root that hangs deeper in the hierarchy,
// or elsewhere in the scene, is not counted.
int SkinEffectsShowcase::CountRecallRoots() const {
    return static_cast<int>(std::ranges::count(_champion.Object().Children(), RecallRootName,
                                               [](const Engine::SceneObject* child) { return child->Name(); }));
}

} // namespace

// The pass lives in this coroutine's frame, which keeps it alive while Run and the routines under
// it are suspended. The caller must keep run and arena alive until this has finished.
Engine::Routine RunZarnStep4ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    SkinEffectsShowcase pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
