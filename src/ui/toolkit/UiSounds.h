#pragma once

#include <string_view>

namespace Tarnwick::Audio {
class AudioManager;
}
namespace Tarnwick::Core::Skins {
enum class ZarnVoiceEvent;
}

namespace Tarnwick::UI {

struct UiSound {
    float Volume = 1.0f;
    /// Negative for the cue's own.
    float PitchSpread = -1.0f;
    std::string_view Cue = "sfx_ui_click";
};

/// The interface's way to the audio manager: a small value, which stays silent when there is no manager.
class UiSounds {
public:
    explicit UiSounds(Audio::AudioManager* audio) : _audio(audio) {}

    void Play(const UiSound& sound) const;
    /// A line of the champion's, if he has one and is not busy with another.
    void Say(Core::Skins::ZarnVoiceEvent event) const;

private:
    Audio::AudioManager* _audio;
};

} // namespace Tarnwick::UI
