/*
 * Measures how long the mixer takes to render a second of sound while looping sources from the
 * game's library play, with the soft limiter as its output filter. Four music sources, three
 * voices and ten effects make 17, and the ambience clips supply the rest. The sources loop, so
 * that none runs out however many iterations the benchmark takes.
 */
#include "audio/AudioLibrary.h"
#include "audio/AudioSoftLimiter.h"
#include "engine/sound/AudioSource.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Bench {
namespace {

/// One second of all 23 outputs at once, on the game's own clips: 10 ms is 1 % of a core, and the budget is 2 %.
void MixOneSecondOfEveryOutput(benchmark::State& state) {
    Testing::TestRuntime runtime({.Assets = Testing::AssetSource::Game});
    const auto library = Audio::AudioLibrary::Load(runtime.GetAssets());
    if (!library.ArenaLoop) {
        state.SkipWithError("the sounds are not baked");
        return;
    }

    Engine::Mixer mixer;
    mixer.SetOutputFilter(Audio::AudioSoftLimiter::OnAudioFilterRead);
    // A deque leaves its elements where they are when it grows at the end, so a playing source
    // keeps its address. Declared after the mixer, the sources are also destroyed before it.
    std::deque<Engine::AudioSource> sources;
    const auto play = [&](const Audio::ClipRef& clip, float pitch) {
        Engine::AudioSource& source = sources.emplace_back(mixer);
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.3f);
        source.SetPitch(pitch);
        source.Play();
    };
    for (const auto& clip : {library.MenuTheme, library.ArenaIntro, library.ArenaLoop, library.ArenaLoop}) {
        play(clip, 1.0f);
    }
    for (const auto& clip : library.Ambience) {
        play(clip, 1.0f);
    }
    for (const auto& clip : library.ChampionVoice.Find("vo_idle").first(3)) {
        play(clip, 1.0f);
    }
    for (int voice = 0; voice < 10; ++voice) {
        // The pitches run from 0.91 to 1.09 in steps of 0.02 and skip exactly 1.
        play(library.Sfx.Find("sfx_spell_r_impact").front(), 0.91f + 0.02f * static_cast<float>(voice));
    }

    constexpr int BuffersPerSecond = 45;
    // Two channels share the buffer, so 45 of them hold one second of sound.
    std::vector<float> buffer(2 * Engine::Mixer::Frequency / BuffersPerSecond);
    const AllocationCounter allocations;
    for (auto iteration : state) {
        for (int index = 0; index < BuffersPerSecond; ++index) {
            mixer.Render(buffer);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    allocations.Report(state);
}
BENCHMARK(MixOneSecondOfEveryOutput)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarnwick::Bench
