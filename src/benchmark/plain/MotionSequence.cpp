/*
 * Drives the champion, the enemy views and the camera along paths computed from the frame number,
 * and saves pictures on the way. The options are first turned into a timeline of frame count, step
 * length and first still. Each frame is then staged, allowed to finish and captured, so a picture
 * shows the positions set for it. The views' starting places are noted before the first frame,
 * because the paths need them after the bodies have moved.
 */
#include "benchmark/plain/MotionSequence.h"

#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "core/ArtBible.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

constexpr float LongestWithoutVideoSeconds = 0.1f;
constexpr int MotionStills = 3;
constexpr int FramesPerFogUpdate = 3;
constexpr int FramesPerCull = 10;

struct Timeline {
    bool IsRecording = false;
    int Frames = 20;
    float FrameSeconds = 1.0f / 30.0f;
    int FirstStill = 10; ///< before the first frame when a video is very short
};

// Without a video the defaults hold: 20 frames, with stills at 10, 11 and 12. A video of 4 seconds
// at 30 fps has 120 frames and takes its stills from frame 90, the smaller of 115 and 90. The
// frame rate must be above zero, as it is divided by.
Timeline TimelineFor(const BenchmarkConfig& config) {
    if (config.VideoSeconds <= LongestWithoutVideoSeconds) {
        return {};
    }
    const auto fps = static_cast<float>(config.VideoFps);
    const int frames = RoundToInt(config.VideoSeconds * fps);
    return {.IsRecording = true, .Frames = frames, .FrameSeconds = 1.0f / fps, .FirstStill = std::min(frames - 5, 90)};
}

Vec2 ChampionPath(float t) {
    // The factor jumps and does not ease in: while the sine is above 0.72, the faster sideways
    // swing grows from 1.4 to 2.59, which gives the champion sudden leaps.
    const float lunge = std::sin(2.4f * t) > 0.72f ? 1.85f : 1.0f;
    return {6.8f * std::sin(1.45f * t) + 1.4f * lunge * std::sin(3.1f * t),
            4.4f * std::sin(2.15f * t) + 2.2f * std::cos(1.1f * t)};
}

/// Partly circling its own spot, partly chasing the champion.
Vec2 EnemyPath(std::size_t index, Vec2 home, Vec2 champion, float t) {
    // The index shifts the start of the circle and quickens it, so neighbours do not move in step.
    // Index 0 turns at 1.55 radians a second from angle 0, index 2 at 1.83 from angle 2.1.
    const auto i = static_cast<float>(index);
    const float angle = 1.05f * i + t * (0.14f * i + 1.55f);
    const Vec2 orbit{3.1f * std::sin(angle), 2.6f * std::cos(0.92f * angle)};
    return Lerp(home + orbit, champion + orbit * 0.65f, 0.45f);
}

Vec2 CameraPath(Vec2 champion, float t) {
    return Lerp(Vec2{7.5f * std::sin(0.9f * t), 5.2f * std::cos(0.72f * t)}, champion, 0.55f);
}

/// Faces the way it goes; `standing` is for when it hardly moves.
void StepTo(Engine::Transform& body, Vec3 position, Quat standing) {
    // The old position has to be read before the new one is set. A step shorter than 0.01 units,
    // squared 0.0001, gives no usable direction, so the caller's rotation is taken.
    const Vec2 step = ToGround(position - body.Position());
    body.SetPositionAndRotation(position, LengthSquared(step) > 0.0001f ? LookRotation(ToWorld(step)) : standing);
}

// Goes by frame number, so the same effect meets the same pose in each recording. At another frame
// rate the effects come at other seconds: frame 75 is 2.5 seconds in at 30 fps and 1.25 at 60.
void PlayEffects(VFX::VfxPoolManager& vfx, const Engine::Transform& champion, int frame) {
    const Vec3 position = champion.Position();
    const Vec3 ahead = champion.Forward();
    switch (frame) {
    case 25:
    case 88:
    case 150:
        vfx.PlayVfx(VFX::VfxKind::DashPuff, position, 1.15f);
        vfx.PlaySlashArc(position + Axis::Up * 0.75f, ahead, 1.35f, Core::ArtBible::DoomCyan, frame % 2 == 0,
                         VFX::SlashStyle::DashStrike);
        break;
    case 52:
    case 115:
    case 175:
        vfx.PlayVfx(VFX::VfxKind::ShadowBurst, position + ahead * 1.8f, 1.85f);
        vfx.SpawnDualShockwave(position + Axis::Up * 0.14f, 4.4f, Core::ArtBible::GloomMagenta);
        vfx.PlayInkImpact(position + ahead * 2.1f + Axis::Up * 0.55f, ahead, Core::ArtBible::ShadowPurple, 1.45f);
        break;
    case 75:
    case 138: vfx.PlayVfx(VFX::VfxKind::FearNova, position, 2.0f); break;
    default: break;
    }
}

// Home is a copy, since the body leaves that place with the first frame. Body is a reference, so
// the views must stay alive until the sequence ends.
struct Extra {
    Engine::Transform& Body;
    Vec2 Home;
};

// The champion moves first, because the effects start from his new pose and the enemies, camera
// and fog all follow his new position.
void StageFrame(const ArenaSet& arena, std::span<const Extra> extras, const Timeline& timeline, int frame) {
    const float t = timeline.FrameSeconds * static_cast<float>(frame);
    const Vec2 champion = ChampionPath(t);
    StepTo(arena.Stage.Champion.GetTransform(), arena.OnGround(champion), NoRotation);
    if (timeline.IsRecording) {
        PlayEffects(arena.Stage.Vfx, arena.Stage.Champion.GetTransform(), frame);
    }
    for (std::size_t index = 0; index < extras.size(); ++index) {
        const auto& [body, home] = extras[index];
        StepTo(body, arena.OnGround(EnemyPath(index, home, champion, t)), body.Rotation());
    }
    arena.ApplyBookmarkCamera({.FocusXZ = CameraPath(champion, t)});
    // Frame 0 passes this test and the next, so the sequence opens with fresh fog and culling;
    // later frames refresh them only now and then.
    if (frame % FramesPerFogUpdate == 0) {
        arena.Stage.FogOfWar.ForceUpdateNow(champion);
    }
    if (frame % FramesPerCull == 0) {
        arena.Stage.Culler.ForceRefresh();
    }
}

} // namespace

Engine::Routine CaptureMotionSequence(BenchmarkRun& run, const ArenaSet& arena,
                                      std::span<Engine::SceneObject* const> cast) {
    run.RestoreTimeAndWorld();
    arena.ShowHud(false);

    const Timeline timeline = TimelineFor(run.Config);
    Engine::Time& time = run.Context.Time;
    time.SetCaptureRate(timeline.IsRecording ? run.Config.VideoFps : 0);
    // Resets the rate however the coroutine ends, also when it is destroyed or throws halfway.
    const ScopeGuard backToRealTime([&time] { time.SetCaptureRate(0); });

    PlayClipLoop(arena.Stage.Champion.Object(), "Run_Haste");
    std::vector<Extra> extras;
    for (Engine::SceneObject* view : cast) {
        PlayRunLoop(ClipsOf(*view));
        extras.push_back({view->GetTransform(), ToGround(view->GetTransform().Position())});
    }

    for (int frame = 0; frame < timeline.Frames; ++frame) {
        StageFrame(arena, extras, timeline, frame);
        co_await Engine::EndOfFrame();
        // Numbers the stills from 0: with the first at frame 10, frames 10 to 12 become stills 0
        // to 2.
        if (const int still = frame - timeline.FirstStill; still >= 0 && still < MotionStills) {
            run.Output.CaptureFramebufferPng(fmt::format("ShotM_Motion_{}.png", still));
        }
        if (timeline.IsRecording) {
            run.Output.CaptureFramebufferPng(FrameFileName("video_frames", frame));
        }
    }
}

} // namespace Tarnwick::Game
