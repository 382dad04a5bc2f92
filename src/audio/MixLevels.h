#pragma once

namespace Tarnwick::Audio {

/// The player's sliders, each 0..1.
struct VolumeSliders {
    float MasterVolume = 0.85f;
    float MusicVolume = 0.65f;
    float ArenaMusicVolume = 0.25f;
    float SfxVolume = 0.88f;
    float VoiceVolume = 0.92f;
};

/// No output but the champion's voice is ever louder than this.
constexpr float OutputCeiling = 0.85f;
constexpr float ZarnVoiceGainCeiling = 0.88f;

/// What every output's volume is made from: the sliders, the fade between menu and arena, and the ducks.
class MixLevels {
public:
    VolumeSliders Sliders;
    bool IsPausedDucked = false;

    bool InArena() const { return _inArena; }
    void SetInArena(bool inArena, bool immediate);
    void Tick(float unscaledDt, bool championSpeaks);

    // A slider's gain, with the master's in it.
    float MenuMusicGain() const;
    float ArenaMusicGain() const;
    float SfxGain() const;
    float VoiceGain() const;

    float MenuFade() const { return _menuFade; }
    float ArenaFade() const { return _arenaFade; }
    float PauseDuck() const { return _pauseDuck; }
    /// For music and ambience, which give way to both the pause and the champion's voice.
    float BackgroundDuck() const { return _pauseDuck * _voiceDuck; }
    float BossDuck() const { return _bossDuck; }

private:
    float GainOf(float slider) const;

    bool _inArena = false;
    float _menuFade = 1.0f;
    float _arenaFade = 0.0f;
    float _voiceDuck = 1.0f;
    float _bossDuck = 1.0f;
    float _pauseDuck = 1.0f;
};

} // namespace Tarnwick::Audio
