// Step 3: every skin of the champion, mounted in turn and photographed from three views, with what each mount left in
// memory; then two rounds of switching through them all, to show that what a skin loads lazily is let go again.

#include "base/Log.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/SkinStaging.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/GameServices.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/skin/ZarnSkinBinding.h"

#include <optional>

namespace Tarnwick::Game {
namespace {

// The field names are the keys of the report.
struct SkinShowcaseEntryReport {
    std::string skinId;
    bool appliedOk = false;
    std::string mountedSkinId;
    // Stays 0 when the champion has no skinned renderer; otherwise it is the number of materials
    // on that renderer.
    int submeshCount = 0;
    int unknownSubmeshes = 0;
    int animationClipCount = 0;
    // Starts at -1 so that a count not yet taken cannot pass for 0 missing clips; Describe
    // overwrites it.
    int missingCriticalClips = -1;
    bool toonInkingTagged = false;
    int loadedLazyVisuals = 0;
    int trackedNormalRenderers = 0;
    std::int64_t managedBytes = 0;
    std::int64_t vorgeAllocatedBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, skinId, appliedOk, mountedSkinId, submeshCount, unknownSubmeshes, animationClipCount,
                        missingCriticalClips, toonInkingTagged, loadedLazyVisuals, trackedNormalRenderers, managedBytes,
                        vorgeAllocatedBytes);
    }
};

struct SkinSwitchCycleSample {
    int cycle = 0;
    std::string skinId;
    int loadedLazyVisuals = 0;
    int trackedNormalRenderers = 0;
    int cachedNormalMeshes = 0;
    std::int64_t managedBytes = 0;
    std::int64_t vorgeAllocatedBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, cycle, skinId, loadedLazyVisuals, trackedNormalRenderers, cachedNormalMeshes,
                        managedBytes, vorgeAllocatedBytes);
    }
};

// Filled step by step: SetUp writes the head, ShowSkin and SwitchThroughAll append, and Finish
// adds the closing figures and writes it out. A pass stopped earlier leaves no report.
struct SkinShowcaseReport {
    std::string stageTag;
    float freezeTimeSec = 0.0f;
    int width = 0;
    int height = 0;
    bool vantrelBatcherEnabled = VantrelBatcherEnabled;
    std::vector<SkinShowcaseEntryReport> skins;
    std::vector<SkinSwitchCycleSample> switchCycles;
    int finalLoadedLazyVisuals = 0;
    int finalTrackedNormalRenderers = 0;
    int finalCachedNormalMeshes = 0;
    std::int64_t finalManagedBytes = 0;
    std::int64_t finalVorgeAllocatedBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, stageTag, freezeTimeSec, width, height, vantrelBatcherEnabled, skins, switchCycles,
                        finalLoadedLazyVisuals, finalTrackedNormalRenderers, finalCachedNormalMeshes, finalManagedBytes,
                        finalVorgeAllocatedBytes);
    }
};

constexpr std::string_view ReportFile = "skin_showcase_report.json";

/// What a view looks at.
enum class Subject : std::uint8_t {
    /// The champion, with the focus above the ground where he stands, in the middle of the map.
    Champion,
    /// Drawn back, where it must be, until the whole model shows, whatever its wings, hat or staff.
    WholeModel,
    /// His shadow companion. The focus is given as though it lay straight behind him; it follows the hound to where the
    /// model has it lie.
    Companion,
};

struct SkinView {
    std::string_view Name;
    // Added to the ground point at the middle of the map, with y as the height. A companion view
    // uses only y once the hound has been found.
    Vec3 FocusAboveCentre;
    float PitchDeg;
    float YawDeg;
    float Distance;
    float FovDeg;
    Subject Of = Subject::Champion;
};

constexpr SkinView Views[] = {
    {"FullMoba", {0.0f, 0.34f, 0.4f}, 48.0f, 18.0f, 5.8f, 36.0f},
    {"FrontClose", {0.0f, 0.78f, 0.02f}, 20.0f, 16.0f, 2.95f, 34.0f, Subject::WholeModel},
    {"ShadowClose", {0.0f, 0.32f, 0.68f}, 46.0f, 158.0f, 3.55f, 34.0f, Subject::Companion},
};

/// The hound from its chest to its rump, the ink that it pours along the ground.
constexpr std::string_view CompanionFront = "Shadow_Root_Ground";
constexpr std::string_view CompanionBack = "Shadow_Body4_Ground";

// Stands in for the phase when the configuration does not freeze time itself.
constexpr float DefaultFreezeSec = 12.0f;
constexpr float IdlePhase = 0.35f;
constexpr int MountFrames = 2;
constexpr int ViewSettleFrames = 5;

// Searches below the model child only, so a skinned renderer elsewhere on the champion is not
// mistaken for the body. Gives null when the child or the renderer is absent.
const Engine::SkinnedMeshRenderer* FindChampionRenderer(const Engine::SceneObject& champion) {
    const Engine::SceneObject* model = champion.FindChild(Player::ChampionModel::ObjectName);
    return model != nullptr ? model->GetComponentInChildren<Engine::SkinnedMeshRenderer>() : nullptr;
}

/// Where the companion lies on the ground, as posed; none when the model has no hound.
std::optional<Vec2> FindCompanionGround(Engine::SceneObject& champion) {
    const Engine::SceneObject* front = champion.FindDescendant(CompanionFront);
    const Engine::SceneObject* back = champion.FindDescendant(CompanionBack);
    if (front == nullptr || back == nullptr) {
        return std::nullopt;
    }
    // The midpoint of the two bones on the ground: ends at (0.0, 0.4) and (0.0, 1.0) give (0.0,
    // 0.7).
    return (ToGround(front->GetTransform().Position()) + ToGround(back->GetTransform().Position())) * 0.5f;
}

// Holds references to the run, the arena and the champion's skin binding, so these must outlive
// it. Its routines keep using the object across frames, so it must not go before Run has finished.
class SkinShowcase {
public:
    SkinShowcase(BenchmarkRun& run, const ArenaSet& arena)
        : _run(run), _arena(arena), _skins(arena.Stage.Champion.SkinBinding()), _loader(run.Services.SkinLoader),
          _normals(run.Services.Normals) {}

    Engine::Routine Run();

private:
    void SetUp();
    Engine::Routine ShowSkin(std::string_view skinId);
    Engine::Routine SwitchThroughAll(int cycle);
    // Reads the live state, so it has to be called while `skinId` is still mounted.
    SkinShowcaseEntryReport Describe(std::string_view skinId, bool applied) const;
    void Finish();

    /// Locked skins too, and the last one's assets go as soon as nothing holds them.
    bool Apply(std::string_view skinId) const {
        return _skins.ApplySkinById(skinId, {.BypassUnlockCheck = true, .UnloadUnusedPrevious = true});
    }
    Vec3 Centre(Vec3 above) const { return _arena.OnGround({}) + above; }

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    Player::ZarnSkinBinding& _skins;
    const Core::Skins::SkinAssetLoader& _loader;
    const VFX::GlbGeometricNormalBuilder& _normals;
    SkinShowcaseReport _report;
};

// The stills come first, so the unloading requested between switches does not touch the figures
// taken with them. Five skins with three views make fifteen stills, and two cycles of five skins
// make ten samples.
Engine::Routine SkinShowcase::Run() {
    SetUp();
    for (const std::string_view skinId : ShowcaseSkins) {
        co_await ShowSkin(skinId);
    }
    // The last skin shown differs from the first of the sequence, and so does the sequence's own
    // last, so each Apply here asks for another skin than the one before.
    for (int cycle = 1; cycle <= SkinSwitchCycles; ++cycle) {
        co_await SwitchThroughAll(cycle);
    }
    Finish();
}

void SkinShowcase::SetUp() {
    const BenchmarkConfig& config = _run.Config;
    // One phase serves the world, the time freeze and the report, so all three agree on the moment
    // shown.
    const float phase = config.FreezesTime() ? config.QaFreezeTimeSec : DefaultFreezeSec;
    PrepareEmptyPlazaForSkins(_run, _arena, phase);
    _run.Freeze.EnableQa0TimeFreeze(phase, true);
    _arena.PlaceChampion({}, SkinChampionYaw);

    const Engine::Display& display = _run.Context.Display;
    _report.stageTag = config.StageTag;
    _report.freezeTimeSec = phase;
    _report.width = display.Width();
    _report.height = display.Height();
}

Engine::Routine SkinShowcase::ShowSkin(std::string_view skinId) {
    // A failed mount does not end the pass: the stills are still taken, and appliedOk beside
    // mountedSkinId tells what they show.
    const bool applied = Apply(skinId);
    co_await Engine::WaitFrames(MountFrames);

    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    Player::ZarnAnimationDriver& animation = champion.AnimDriver();
    // The ult, doom and brush stealth looks are switched off for each skin before it is posed, so
    // that the stills differ by skin and not by state.
    animation.SetUltVisualActive(false);
    animation.SetDoomReadyVisual(false);
    animation.SetBrushStealthVisual(false);
    // The pose must be set before the views, as the model's bounds and the hound's bones are read
    // from it below. The contact shadow is brought up to date after it for the same reason.
    PlayClipDeterministic(champion.Object(), "Idle_Loop", IdlePhase);
    champion.UpdateContactShadowGrounding();

    for (const SkinView& view : Views) {
        FocusPointShot shot{Centre(view.FocusAboveCentre), view.PitchDeg, view.YawDeg, view.Distance, view.FovDeg};
        if (view.Of == Subject::WholeModel) {
            // FrontClose starts from a distance of 2.95 and is then fitted to the bounds of this
            // skin as posed, so the camera may stand differently from skin to skin.
            shot = _arena.FitToPicture(shot, ChampionModelBounds(champion.Object()));
        } else if (const std::optional<Vec2> hound = FindCompanionGround(champion.Object());
                   view.Of == Subject::Companion && hound) {
            // Only the height of the table's focus is kept: ShadowClose looks 0.32 above the
            // ground under the hound, and its x of 0.0 and z of 0.68 are dropped. Without a hound
            // these stand, and the view looks at the spot behind the champion.
            shot.FocusPoint = _arena.OnGround(*hound, view.FocusAboveCentre.y);
        }
        // The camera goes first: culling is refreshed for the view just set, and the lights follow
        // the final focus, which the steps above may have moved.
        _arena.ApplyFocusPointCamera(shot);
        _arena.Stage.Culler.ForceRefresh();
        _arena.FocusLocalLights(ToGround(shot.FocusPoint));
        co_await _run.Output.CaptureAfter(ViewSettleFrames, fmt::format("stills/{}_{}.png", skinId, view.Name));
    }
    // Measured after the stills, so whatever was loaded while the skin was being drawn is counted
    // too.
    _report.skins.push_back(Describe(skinId, applied));
}

// The heap is read before the clips are validated, so what that validation's own report allocates
// is not counted against the skin.
SkinShowcaseEntryReport SkinShowcase::Describe(std::string_view skinId, bool applied) const {
    const Player::ZarnCombatController& champion = _arena.Stage.Champion;
    SkinShowcaseEntryReport entry{
        .skinId = std::string(skinId),
        .appliedOk = applied,
        .mountedSkinId = _skins.MountedSkinId(),
        .loadedLazyVisuals = _loader.LoadedLazyVisualCount(),
        .trackedNormalRenderers = _normals.TrackedRendererCount(),
        .managedBytes = HeapBytes(),
        .vorgeAllocatedBytes = HeapBytes(),
    };
    if (const Engine::SkinnedMeshRenderer* body = FindChampionRenderer(champion.Object())) {
        entry.submeshCount = static_cast<int>(body->Materials().size());
        entry.toonInkingTagged = VFX::QuarnToonInking::IsCharacterOutlineTagged(*body);
    }
    if (const Core::Skins::SkinSubmeshBindingPlan* plan = _skins.LastAppliedSubmeshPlan()) {
        entry.unknownSubmeshes = static_cast<int>(plan->UnknownEntries.size());
    }
    const Core::Skins::SkinAnimationValidationReport clips = champion.AnimDriver().ValidateGameplayClips(false);
    entry.animationClipCount = clips.TotalSourceClips;
    entry.missingCriticalClips = static_cast<int>(clips.MissingCriticalClips.size());
    return entry;
}

Engine::Routine SkinShowcase::SwitchThroughAll(int cycle) {
    Engine::AssetStore& assets = _run.Context.Assets;
    for (const std::string_view skinId : SkinSwitchSequence) {
        Apply(skinId);
        // Unloading can take several frames, so the sample waits until it has ended and one frame
        // more. Sampled sooner, the counts could still hold assets on their way out.
        assets.RequestUnloadUnused();
        while (assets.IsUnloading()) {
            co_await Engine::NextFrame();
        }
        co_await Engine::NextFrame();
        _report.switchCycles.push_back({
            .cycle = cycle,
            .skinId = std::string(skinId),
            .loadedLazyVisuals = _loader.LoadedLazyVisualCount(),
            .trackedNormalRenderers = _normals.TrackedRendererCount(),
            .cachedNormalMeshes = _normals.CachedUniqueMeshCount(),
            .managedBytes = HeapBytes(),
            .vorgeAllocatedBytes = HeapBytes(),
        });
    }
}

// The sequence ends on zarn_classic, so these closing figures are taken on the baseline after both
// rounds. The log line appears only when the report was written.
void SkinShowcase::Finish() {
    _report.finalLoadedLazyVisuals = _loader.LoadedLazyVisualCount();
    _report.finalTrackedNormalRenderers = _normals.TrackedRendererCount();
    _report.finalCachedNormalMeshes = _normals.CachedUniqueMeshCount();
    _report.finalManagedBytes = HeapBytes();
    _report.finalVorgeAllocatedBytes = HeapBytes();
    if (_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        Log::Info("[Step3SkinShowcase] COMPLETE -> {} (finalLazyLoaded={}, trackedRenderers={}, cachedMeshes={})",
                  _run.Output.PathOf(ReportFile), _report.finalLoadedLazyVisuals, _report.finalTrackedNormalRenderers,
                  _report.finalCachedNormalMeshes);
    }
}

} // namespace

// `pass` lives in this coroutine's frame, which keeps it alive until its Run has ended. `run` and
// `arena` are references and must live as long.
Engine::Routine RunZarnSkinShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    SkinShowcase pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
