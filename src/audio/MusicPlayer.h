#pragma once

#include "audio/LoopingLayer.h"
#include "audio/MixLevels.h"

namespace Tarnwick::Audio {

/// The menu theme, and in the arena either a theme whose loop follows its intro to the sample, or a playlist.
class MusicPlayer {
public:
    MusicPlayer(Engine::Mixer& mixer, const AudioLibrary& library, const MixLevels& levels);

    /// The theme starts over from its intro; a playlist that is not playing moves to its next track.
    void EnterArena();
    void Tick();
    void RefreshVolumes();

    bool HasSeamlessArenaTheme() const { return _intro.Clip() && _loop.Clip(); }
    bool HasArenaMusic() const { return HasSeamlessArenaTheme() || !_playlist.empty(); }
    bool IsArenaSeamlessMusicActive() const { return _seamlessScheduled; }
    /// On the mixer's clock.
    double ArenaLoopScheduledDspTime() const { return _loopStartTime; }

private:
    void StartTheme();
    void StartNextTrack();
    float ArenaLevel() const;

    const Engine::Mixer& _mixer;
    const MixLevels& _levels;
    LoopingLayer _menuTheme;

    Engine::AudioSource _intro;
    Engine::AudioSource _loop;
    bool _seamlessScheduled = false;
    double _loopStartTime = 0.0;

    std::span<const ClipRef> _playlist;
    Engine::AudioSource _track;
    std::size_t _nextTrack = 0;
};

} // namespace Tarnwick::Audio
