#include "ui/toolkit/UiSounds.h"

#include "audio/AudioManager.h"

namespace Tarnwick::UI {

void UiSounds::Play(const UiSound& sound) const {
    if (_audio != nullptr) {
        _audio->PlaySfx(sound.Cue, sound.Volume, sound.PitchSpread);
    }
}

} // namespace Tarnwick::UI
