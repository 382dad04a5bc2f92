/*
 * Passes each sound's values on unchanged, so a negative pitch spread reaches the audio manager as
 * it is.
 */
#include "ui/toolkit/UiSounds.h"

#include "audio/AudioManager.h"

namespace Tarnwick::UI {

void UiSounds::Play(const UiSound& sound) const {
    if (_audio != nullptr) {
        _audio->PlaySfx(sound.Cue, sound.Volume, sound.PitchSpread);
    }
}

void UiSounds::Say(Core::Skins::ZarnVoiceEvent event) const {
    if (_audio != nullptr) {
        _audio->TryPlayZarnVoice(event);
    }
}

} // namespace Tarnwick::UI
