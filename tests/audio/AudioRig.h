#pragma once

#include "audio/AudioManager.h"
#include "engine/sound/AudioClip.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Tarnwick::Audio {

/// A manager over made-up clips, listened to at the mixer's output.
struct AudioRig : testing::Test {
    /// A steady level, so that what the mixer puts out is the volume it was played at.
    static ClipRef Clip(std::string name, float seconds = 1.0f, float level = 1.0f) {
        constexpr int Frequency = 1000;
        std::vector samples(static_cast<std::size_t>(RoundToInt(seconds * Frequency)), level);
        return std::make_shared<Engine::AudioClip>(std::move(name), std::move(samples), 1, Frequency);
    }

    /// `path` is below "Audio/". Only clips added before `Start` are found.
    void Add(const std::string& path, float seconds = 1.0f, float level = 1.0f) {
        runtime.GetAssets().Put("Audio/" + path, Clip(path.substr(path.rfind('/') + 1), seconds, level));
    }

    /// With every slider at 1.
    void Start(std::string_view scene = "Arena_Quarnmoor") {
        audio.emplace(runtime.GetContext());
        audio->SetVolumes(1, 1, 1, 1, 1);
        audio->OnSceneLoaded(scene);
    }

    void Run(float seconds) {
        constexpr float Step = 0.01f;
        for (int frame = 0; frame < RoundToInt(seconds / Step); ++frame) {
            runtime.RunFrame(Step);
            audio->Update();
        }
    }

    /// Left and right, once the mixer's ramps have settled.
    Vec2 ListenInStereo() {
        std::array<float, 600> samples{};
        runtime.GetContext().Mixer.Render(samples);
        return {samples[598], samples[599]};
    }
    float Listen() { return ListenInStereo().x; }

    int CuesPlayed() const { return audio->History().TotalSfxPlayedCount; }
    std::string LastCueClip() const { return audio->History().LastPlayedSfxClip->Name(); }
    std::string LastLine() const { return audio->History().LastPlayedVoiceClip->Name(); }

    Testing::TestRuntime runtime;
    std::optional<AudioManager> audio;
};

} // namespace Tarnwick::Audio
