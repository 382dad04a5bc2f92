#pragma once

#include "audio/BossVoiceCue.h"
#include "audio/PlayHistory.h"
#include "base/Signal.h"
#include "base/Vector.h"
#include "core/horde/EnemyArchetypeId.h"
#include "skins/SkinAudioProfileSO.h"

#include <memory>
#include <string_view>

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::Core::Skins {
class ResolvedCharacterSkin;
}

namespace Tarnwick::Audio {

using Core::Skins::ClipRef;
using Core::Skins::ZarnVoiceEvent;

class MusicPlayer;
class SkinAudioBinding;
class ZarnVoiceDirector;
struct VolumeSliders;

/// The one object through which the game makes sound. It outlives scenes and runs on unscaled time.
/// Nothing here fails or logs: what has no clip, or is refused by the mix, is simply not heard.
class AudioManager {
public:
    using ProfileRef = std::shared_ptr<const Core::Skins::SkinAudioProfileSO>;

    /// Indexes the clips under "Audio/".
    explicit AudioManager(const Engine::Context& context);
    /// Also binds the audio of `skin`'s baseline, without which a recall is silent.
    AudioManager(const Engine::Context& context, const Core::Skins::ResolvedCharacterSkin& skin);
    ~AudioManager();

    // The owner's calls.

    /// Once a frame.
    void Update();
    /// A name containing "Arena" brings the arena's music and ambience, any other the menu theme.
    /// They crossfade, except for the first scene.
    void OnSceneLoaded(std::string_view sceneName);

    // Settings and modes.

    /// Sliders, 0..1. A negative `voice` or `arenaMusic` keeps that slider where it is.
    void SetVolumes(float master, float music, float sfx, float voice = -1.0f, float arenaMusic = -1.0f);
    const VolumeSliders& Volumes() const;
    void SetMuteWhenUnfocused(bool mute);
    /// Lowers music, ambience and the recall while the pause panel is open.
    void SetPausedDuck(bool ducked);
    /// While set, only cues beginning "sfx_ui_" sound. Entering the arena clears it.
    void SetSuppressGameplaySfx(bool suppress) { _suppressGameplaySfx = suppress; }
    bool SuppressGameplaySfx() const { return _suppressGameplaySfx; }
    /// Silences the last run's fighting; milestone cues and a line of the champion's play on.
    void ResetForNewRun();

    // Cues.

    /// `volumeScale` counts up to 1.15. A negative `pitchSpread` keeps the cue's own. `stereoPan` is -1 (left) to 1.
    void PlaySfx(std::string_view cueId, float volumeScale = 1.0f, float pitchSpread = -1.0f, float stereoPan = 0.0f);
    /// Fades and pans the cue by where it is on the ground, seen from the listener.
    void PlaySpatialSfx(std::string_view cueId, Vec2 sourceXZ, Vec2 listenerXZ, float maxAudibleDistance = 26.0f,
                        float volumeScale = 1.0f);
    void PlayThunder(float intensity = 0.85f);
    int ActiveSfxVoiceCount() const;

    // Voices. Each `Try` is true when a line began.

    bool TryPlayZarnVoice(ZarnVoiceEvent event);
    /// Call every frame of play, to have the champion break a long silence.
    void TickZarnIdleVoice(bool gameplayActive);
    bool IsZarnVoicePlaying() const;
    /// Only mini-bosses have voices.
    bool TryPlayBossVoice(Core::EnemyArchetypeId bossId, BossVoiceCue cue);

    // The recall, whose clips come from the skin's audio profile alone.

    /// A blank cue means the default one.
    bool StartRecallAudio(std::string_view cueId = "sfx_recall_start", float volumeScale = 1.0f);
    bool PlayRecallCompleteAudio(std::string_view cueId = "sfx_recall_complete", float volumeScale = 0.92f);
    void StopRecallAudio();
    bool IsRecallAudioPlaying() const;

    /// Each 0..1; the ambience drifts towards them.
    void SetWeatherAmbience(float nightFactor, float rainWeight, float stormWeight, float windStrength,
                            float riverProximity);

    // Skins. A change of skin stops the champion's line, the recall and the sounds of combat.

    void ApplySkinAudioProfile(const Core::Skins::ResolvedCharacterSkin& resolved,
                               ProfileRef activeAudioOverride = nullptr);
    void ApplySkinAudioProfiles(std::string_view skinId, ProfileRef activeProfile, ProfileRef vanillaFallback);
    void ClearSkinAudioProfile();

    // For inspection.

    const PlayHistory& History() const;
    /// The bound skin and profiles, and what they resolve cues and lines to.
    const SkinAudioBinding& Skin() const;
    const MusicPlayer& Music() const;
    const ZarnVoiceDirector& VoiceDirector() const;
    /// The two halves of the arena theme; either may be missing.
    const ClipRef& ArenaIntroClip() const;
    const ClipRef& ArenaLoopClip() const;

private:
    struct Players;

    double Now() const;
    void OnSkinBound(bool changed);
    void SilenceSkin();
    void RefreshVolumes();
    void RefreshFocusMute();

    const Engine::Context& _context;
    std::unique_ptr<Players> _players;
    bool _suppressGameplaySfx = false;
    bool _muteWhenUnfocused = false;
    bool _hasSeenScene = false;
    Connection _focusChanged;
};

} // namespace Tarnwick::Audio
