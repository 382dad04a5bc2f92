/*
 * Times what the audio manager costs a frame when cues, voice lines and weather ambience are
 * requested together, and counts the allocations. The runtime, the skin and the manager are built
 * once and taken through some untimed frames first. Each timed iteration then runs one runtime
 * frame, makes the requests and lets the manager update, so the runtime's own frame is part of the
 * time.
 */
#include "audio/AudioManager.h"
#include "audio/MixTable.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAssetLoader.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Bench {
namespace {

/// The main thread's share of a frame in which everything asks to be heard. Nothing is played beforehand, so that the
/// count of allocations covers each sound's first time too.
void PlayTheSoundsOfAFrame(benchmark::State& state) {
    constexpr float FrameSeconds = 1.0f / 60.0f;
    constexpr int PreloadFrames = 400;
    constexpr int FramesPerRun = 3000;
    constexpr std::size_t CuesPerFrame = 5;

    Testing::TestRuntime runtime({.Assets = Testing::AssetSource::Game});
    Core::Skins::SkinAssetLoader loader(runtime.GetAssets());
    Core::Skins::CharacterSkinCatalog catalog(loader);
    Audio::AudioManager audio(runtime.GetContext(), catalog.ResolveActiveSkin());
    audio.OnSceneLoaded("Arena");
    for (int frame = 0; frame < PreloadFrames; ++frame) {
        runtime.RunFrame(FrameSeconds);
        audio.Update();
    }

    const auto cues = Audio::MixTable();
    std::size_t nextCue = 0;
    int frame = 0;
    // Made only after the frames above, so that what they allocate stays out of the count.
    const AllocationCounter allocations;
    for (auto iteration : state) {
        runtime.RunFrame(FrameSeconds);
        // The count starts at 1, so the first restart comes in frame 3000, after 50 seconds of
        // game time. A shorter benchmark never restarts.
        if (++frame % FramesPerRun == 0) {
            audio.ResetForNewRun();
            audio.StartRecallAudio();
        }
        for (std::size_t cue = 0; cue < CuesPerFrame; ++cue) {
            // The position carries on from frame to frame: frame one asks for cues 0 to 4, the
            // next for 5 to 9, and so on round the table, which must not be empty.
            audio.PlaySfx(cues[nextCue++ % cues.size()].CueId);
        }
        audio.TryPlayZarnVoice(static_cast<Audio::ZarnVoiceEvent>(frame % Core::Skins::ZarnVoiceEventCount));
        audio.TryPlayBossVoice(Core::EnemyArchetypeId::MiniBossOthMarrek, Audio::BossVoiceCue::Spawn);
        audio.SetWeatherAmbience(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
        audio.Update();
    }
    allocations.Report(state);
    state.counters["cues"] = audio.History().TotalSfxPlayedCount;
}
BENCHMARK(PlayTheSoundsOfAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Bench
