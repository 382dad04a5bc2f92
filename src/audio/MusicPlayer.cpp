/*
 * Plays the menu theme and the arena's music from separate sources, at levels taken from
 * MixLevels. EnterArena starts the arena side, Tick moves a playlist on and stops the theme once
 * it has faded out, and RefreshVolumes applies the fades, so the last two have to be called
 * regularly.
 */
#include "audio/MusicPlayer.h"

#include "engine/sound/AudioClip.h"

namespace Tarnwick::Audio {
namespace {

constexpr float MusicGain = 0.62f;
constexpr float InaudibleLevel = 0.001f;
/// Far enough ahead that the audio thread cannot be past it already.
constexpr double ScheduleLeadSeconds = 0.08;

} // namespace

MusicPlayer::MusicPlayer(Engine::Mixer& mixer, const AudioLibrary& library, const MixLevels& levels)
    : _mixer(mixer), _levels(levels), _menuTheme(mixer, library.MenuTheme), _intro(mixer), _loop(mixer),
      _playlist(library.ArenaPlaylist), _track(mixer) {
    _intro.SetClip(library.ArenaIntro);
    _loop.SetClip(library.ArenaLoop);
    _loop.SetLoop(true);
    // A lone track loops by itself; with more, each must end so that Tick can start the next.
    _track.SetLoop(_playlist.size() == 1);
}

void MusicPlayer::EnterArena() {
    if (HasSeamlessArenaTheme()) {
        StartTheme();
    } else if (!_track.IsPlaying()) {
        StartNextTrack();
    }
}

void MusicPlayer::Tick() {
    if (!_levels.InArena()) {
        if (_seamlessScheduled && _levels.ArenaFade() <= InaudibleLevel) {
            _intro.Stop();
            _loop.Stop();
            _seamlessScheduled = false;
        }
    } else if (!HasSeamlessArenaTheme() && !_track.IsUnderWay()) {
        // A track that is only paused, because its slider is down, has not ended.
        StartNextTrack();
    }
}

void MusicPlayer::RefreshVolumes() {
    _menuTheme.SetLevel(_levels.MenuFade() * _levels.MenuMusicGain() * _levels.BackgroundDuck() * MusicGain);

    const float level = ArenaLevel();
    // The intro and loop are only turned down, not paused, so the loop still comes in at the time
    // scheduled for the intro's end.
    _intro.SetVolume(level);
    _loop.SetVolume(level);
    _track.SetVolume(level);
    if (level <= InaudibleLevel) {
        _track.Pause();
    } else if (_track.IsPaused()) {
        _track.Play();
    }
}

// Needs both clips, which EnterArena checks. With the clock at 10 and an intro of 441000 samples
// at 44100 Hz, the intro starts at 10.08 and the loop at 20.08.
void MusicPlayer::StartTheme() {
    const Engine::AudioClip& intro = *_intro.Clip();
    const double introStartTime = _mixer.Clock() + ScheduleLeadSeconds;
    _loopStartTime = introStartTime + static_cast<double>(intro.SampleCount()) / intro.Frequency();
    _intro.PlayScheduled(introStartTime);
    _loop.PlayScheduled(_loopStartTime);
    _seamlessScheduled = true;
}

void MusicPlayer::StartNextTrack() {
    if (_playlist.empty()) {
        return;
    }
    _track.Stop();
    _track.SetClip(_playlist[_nextTrack]);
    _track.SetVolume(ArenaLevel());
    _track.Play();
    _nextTrack = (_nextTrack + 1) % _playlist.size();
}

float MusicPlayer::ArenaLevel() const {
    return _levels.ArenaFade() * _levels.BackgroundDuck() * _levels.ArenaMusicGain() * MusicGain;
}

} // namespace Tarnwick::Audio
