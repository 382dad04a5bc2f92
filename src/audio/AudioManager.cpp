/*
 * Routes every request for sound to one player per kind (music, ambience, champion, boss, recall,
 * cues), all built over a shared skin binding, mix levels, variant picker and play history. A cue
 * takes its clips from the skin or else from the stock library, gets its gain here, and enters the
 * history only once a voice has taken it. Each update ticks music, ambience and levels, then
 * pushes the new gains to the players, and last lets the preloader move on. The suppress flag is
 * checked here, before a player is asked.
 */
#include "audio/AudioManager.h"

#include "audio/AmbiencePlayer.h"
#include "audio/AudioSoftLimiter.h"
#include "audio/BossVoice.h"
#include "audio/ChampionVoice.h"
#include "audio/ClipPreloader.h"
#include "audio/CuePlayer.h"
#include "audio/MusicPlayer.h"
#include "audio/RecallAudio.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Context.h"
#include "engine/scene/Time.h"
#include "skins/ResolvedCharacterSkin.h"

#include <utility>

namespace Tarnwick::Audio {
namespace {

constexpr std::string_view InterfaceCuePrefix = "sfx_ui_";
constexpr std::string_view DefaultRecallCue = "sfx_recall_start";
constexpr float HighestVolumeScale = 1.15f;
constexpr std::size_t RoomForAnyCueId = 64;

constexpr std::string_view ThunderCue = "sfx_weather_thunder";
constexpr float FaintestThunder = 0.45f;
constexpr float WidestThunderPan = 0.45f;

} // namespace

// Members are built in the order they are declared and destroyed in reverse. The players keep
// references to the members above them, so the library, skin, levels, variants and history have to
// stay ahead of the players.
struct AudioManager::Players {
    explicit Players(const Engine::Context& context)
        : Chance(context.Time.TickCount()), Library(AudioLibrary::Load(context.Assets)), Skin(Library),
          Variants(Chance), Music(context.Mixer, Library, Levels), Ambience(context.Mixer, Library, Levels),
          Champion(context.Mixer, Library, Skin, Levels, History, Chance),
          Boss(context.Mixer, Library.BossVoices, Levels, Variants),
          Recall(context.Mixer, Skin, Levels, Variants, History), Cues(context.Mixer, Library.Sfx, Variants, Chance) {
        // The preloader takes the newest entry first, so the cues listed last here are decoded
        // before the champion's lines, and the bosses' lines come at the end.
        for (const ClipPools* pools : {&Library.BossVoices, &Library.ChampionVoice, &Library.Sfx}) {
            Preloader.Add(*pools);
        }
        // Room is made once, so that storing an id of up to 64 characters need not allocate in the
        // middle of play.
        History.LastPlayedSfxCue.reserve(RoomForAnyCueId);
    }

    Random Chance;
    const AudioLibrary Library;
    SkinAudioBinding Skin;
    MixLevels Levels;
    VariantPicker Variants;
    PlayHistory History;
    ClipPreloader Preloader;

    MusicPlayer Music;
    AmbiencePlayer Ambience;
    ChampionVoice Champion;
    BossVoice Boss;
    RecallAudio Recall;
    CuePlayer Cues;
};

AudioManager::AudioManager(const Engine::Context& context)
    : _context(context), _players(std::make_unique<Players>(context)) {
    _context.Mixer.SetOutputFilter(AudioSoftLimiter::OnAudioFilterRead);
    _focusChanged = _context.Display.OnFocusChanged.Connect([this](bool) { RefreshFocusMute(); });
}

AudioManager::AudioManager(const Engine::Context& context, const Core::Skins::ResolvedCharacterSkin& skin)
    : AudioManager(context) {
    // The same profile serves as active and as fallback until a skin is applied.
    _players->Skin.Bind(skin.BaselineOnly().SkinId(), skin.VanillaAudio(), skin.VanillaAudio());
    // Nothing can be playing yet, so nothing is silenced, but the line counts and the preload
    // queue still have to learn of the profile.
    OnSkinBound(false);
}

AudioManager::~AudioManager() {
    // The mixer belongs to the context, so a pause left by the focus mute would outlast this
    // object.
    _context.Mixer.SetPaused(false);
}

void AudioManager::Update() {
    const float dt = _context.Time.UnscaledDeltaTime();
    _players->Music.Tick();
    _players->Ambience.Tick(dt);
    // The levels have to move before the volumes are refreshed, or the players would use last
    // frame's gains.
    _players->Levels.Tick(dt, IsZarnVoicePlaying());
    RefreshVolumes();
    _players->Preloader.Tick();
}

void AudioManager::OnSceneLoaded(std::string_view sceneName) {
    const bool inArena = Text::ContainsIgnoreCase(sceneName, "Arena");
    // The exchange returns the old flag, so this is true for the first scene only and false from
    // then on.
    const bool isFirstScene = !std::exchange(_hasSeenScene, true);
    StopRecallAudio();
    SetPausedDuck(false);
    _players->Levels.SetInArena(inArena, isFirstScene);
    if (inArena) {
        // Only this branch clears the flag: if it is set when a scene outside the arena loads, it
        // stays set.
        _suppressGameplaySfx = false;
        _players->Music.EnterArena();
    } else {
        _players->Ambience.SetTargets({});
    }
    RefreshVolumes();
}

void AudioManager::SetVolumes(float master, float music, float sfx, float voice, float arenaMusic) {
    VolumeSliders& sliders = _players->Levels.Sliders;
    sliders.MasterVolume = Clamp01(master);
    sliders.MusicVolume = Clamp01(music);
    sliders.SfxVolume = Clamp01(sfx);
    // Tested before clamping, since Clamp01 would turn the default of -1 into 0 and silence the
    // slider.
    if (voice >= 0.0f) {
        sliders.VoiceVolume = Clamp01(voice);
    }
    if (arenaMusic >= 0.0f) {
        sliders.ArenaMusicVolume = Clamp01(arenaMusic);
    }
    RefreshVolumes();
}

const VolumeSliders& AudioManager::Volumes() const {
    return _players->Levels.Sliders;
}

void AudioManager::SetMuteWhenUnfocused(bool mute) {
    _muteWhenUnfocused = mute;
    RefreshFocusMute();
}

// Only the flag changes here; the volumes follow at the next refresh, normally in the coming
// update.
void AudioManager::SetPausedDuck(bool ducked) {
    _players->Levels.IsPausedDucked = ducked;
}

void AudioManager::ResetForNewRun() {
    _players->Champion.ResetForNewRun(Now());
    _players->Boss.ResetForNewRun();
    _players->Recall.Stop();
    _players->Cues.ResetForNewRun();
}

void AudioManager::PlaySfx(std::string_view cueId, float volumeScale, float pitchSpread, float stereoPan) {
    if (_suppressGameplaySfx && !Text::StartsWithIgnoreCase(cueId, InterfaceCuePrefix)) {
        return;
    }
    // The skin has the first say. The stock lookup is an argument of value_or, so it runs even
    // when the skin has an answer. A cue unknown to both ends up with no clips and is dropped
    // below.
    const auto resolved = _players->Skin.TryResolveSfx(cueId).value_or(
        Core::Skins::ResolvedSfxClips{.Clips = _players->Library.Sfx.Find(cueId)});
    if (resolved.Clips.empty()) {
        return;
    }

    // The caller's scale is clamped before it is multiplied: with a skin multiplier of 1 and an
    // effects gain of 0.5, a scale of 2 counts as 1.15 and gives 0.575. The cue player still
    // applies its own gain, jitter and ducking to this.
    const CueRequest request{
        .CueId = cueId,
        .Clips = resolved.Clips,
        .Gain = resolved.GainMultiplier * _players->Levels.SfxGain() * Clamp(volumeScale, 0.0f, HighestVolumeScale),
        .PitchSpread = pitchSpread,
        .Pan = stereoPan,
        .ChampionSpeaks = IsZarnVoicePlaying(),
    };
    // A null clip means that the cue was throttled, found no voice or was too quiet, so the
    // history keeps to what was really started.
    if (const ClipRef clip = _players->Cues.Play(request, Now())) {
        _players->History.RecordSfx(cueId, clip, resolved.UsedFallback);
    }
}

void AudioManager::PlaySpatialSfx(std::string_view cueId, Vec2 sourceXZ, Vec2 listenerXZ, float maxAudibleDistance,
                                  float volumeScale) {
    // A cue without a mix is dropped before it reaches the cue player, so it cannot use up the
    // throttle's allowance or take a voice. The -1 keeps the cue's own pitch spread.
    if (const auto mix = SfxVoiceThrottle::TryComputeSpatialMix(sourceXZ, listenerXZ, maxAudibleDistance)) {
        PlaySfx(cueId, volumeScale * mix->DistanceGain, -1.0f, mix->StereoPan);
    }
}

void AudioManager::PlayThunder(float intensity) {
    const float pan = _players->Chance.Range(-WidestThunderPan, WidestThunderPan);
    // Weak thunder is raised to stay audible: an intensity of 0.2 plays as 0.45.
    PlaySfx(ThunderCue, Clamp(intensity, FaintestThunder, 1.0f), -1.0f, pan);
}

int AudioManager::ActiveSfxVoiceCount() const {
    return _players->Cues.ActiveVoiceCount();
}

bool AudioManager::TryPlayZarnVoice(ZarnVoiceEvent event) {
    // The flag is tested first, so while sounds are suppressed the director is not asked and no
    // line is committed.
    return !_suppressGameplaySfx && _players->Champion.TryPlay(event, Now());
}

void AudioManager::TickZarnIdleVoice(bool gameplayActive) {
    if (!_suppressGameplaySfx) {
        _players->Champion.TickIdle(gameplayActive, Now());
    }
}

bool AudioManager::IsZarnVoicePlaying() const {
    return _players->Champion.IsPlaying();
}

bool AudioManager::TryPlayBossVoice(Core::EnemyArchetypeId bossId, BossVoiceCue cue) {
    return !_suppressGameplaySfx && _players->Boss.TryPlay(bossId, cue, IsZarnVoicePlaying(), Now());
}

bool AudioManager::StartRecallAudio(std::string_view cueId, float volumeScale) {
    return !_suppressGameplaySfx &&
           _players->Recall.Play(Text::IsBlank(cueId) ? DefaultRecallCue : cueId, volumeScale, IsZarnVoicePlaying());
}

bool AudioManager::PlayRecallCompleteAudio(std::string_view cueId, float volumeScale) {
    // The running recall is stopped even when the cue is blank or sounds are suppressed, in which
    // case the result is false and silence follows.
    StopRecallAudio();
    return !Text::IsBlank(cueId) && StartRecallAudio(cueId, volumeScale);
}

void AudioManager::StopRecallAudio() {
    _players->Recall.Stop();
}

bool AudioManager::IsRecallAudioPlaying() const {
    return _players->Recall.IsPlaying();
}

void AudioManager::SetWeatherAmbience(float nightFactor, float rainWeight, float stormWeight, float windStrength,
                                      float riverProximity) {
    _players->Ambience.SetTargets({
        .Night = Clamp01(nightFactor),
        .Rain = Clamp01(rainWeight),
        .Storm = Clamp01(stormWeight),
        .Wind = Clamp01(windStrength),
        .River = Clamp01(riverProximity),
    });
}

void AudioManager::ApplySkinAudioProfile(const Core::Skins::ResolvedCharacterSkin& resolved,
                                         ProfileRef activeAudioOverride) {
    // An invalid skin brings no vanilla profile, so the one bound now is kept. It has to be read
    // before Bind replaces it.
    ProfileRef vanilla = resolved.IsValid() ? resolved.VanillaAudio() : Skin().ActiveVanillaAudioProfile();
    ProfileRef active = activeAudioOverride ? std::move(activeAudioOverride) : resolved.Audio();
    if (!active || active == vanilla) {
        // A skin with no audio of its own has no active profile, so that all it plays counts as a fallback.
        active = resolved.IsVanilla() ? vanilla : nullptr;
    }
    OnSkinBound(_players->Skin.Bind(resolved.SkinId(), std::move(active), std::move(vanilla)));
}

void AudioManager::ApplySkinAudioProfiles(std::string_view skinId, ProfileRef activeProfile,
                                          ProfileRef vanillaFallback) {
    // The fallback is copied here because it is moved into Bind on the next line. Unlike
    // ApplySkinAudioProfile, this makes the fallback the active profile when none is given.
    ProfileRef active = activeProfile ? std::move(activeProfile) : vanillaFallback;
    OnSkinBound(_players->Skin.Bind(skinId, std::move(active), std::move(vanillaFallback)));
}

void AudioManager::ClearSkinAudioProfile() {
    _players->Skin.Bind({}, nullptr, nullptr);
    // The champion's line and the recall are stopped here directly, because passing false below
    // skips that step. Combat cues play on.
    SilenceSkin();
    OnSkinBound(false);
}

const PlayHistory& AudioManager::History() const {
    return _players->History;
}

const SkinAudioBinding& AudioManager::Skin() const {
    return _players->Skin;
}

const MusicPlayer& AudioManager::Music() const {
    return _players->Music;
}

const ZarnVoiceDirector& AudioManager::VoiceDirector() const {
    return _players->Champion.Director();
}

const ClipRef& AudioManager::ArenaIntroClip() const {
    return _players->Library.ArenaIntro;
}

const ClipRef& AudioManager::ArenaLoopClip() const {
    return _players->Library.ArenaLoop;
}

double AudioManager::Now() const {
    return _context.Time.UnscaledNow();
}

// Line counts and preloading are brought up to date even when the skin is unchanged. Queuing a
// profile twice costs little, since the preloader passes over clips that no longer await decoding.
void AudioManager::OnSkinBound(bool changed) {
    if (changed) {
        SilenceSkin();
        _players->Cues.StopCombatVoices();
    }
    _players->Champion.SyncCategories();
    if (const ProfileRef& profile = Skin().ActiveSkinAudioProfile()) {
        _players->Preloader.Add(*profile);
    }
}

void AudioManager::SilenceSkin() {
    _players->Champion.Interrupt(Now());
    _players->Recall.Stop();
    _players->Variants.Forget();
}

// Cues are absent because their volume is fixed when they start: a moved slider is heard from the
// next cue on. The recall is told whether the champion is speaking, and the ambience whether there
// is arena music.
void AudioManager::RefreshVolumes() {
    _players->Music.RefreshVolumes();
    _players->Ambience.RefreshVolumes(_players->Music.HasArenaMusic());
    _players->Champion.RefreshVolume();
    _players->Boss.RefreshVolume();
    _players->Recall.RefreshVolume(IsZarnVoicePlaying());
}

void AudioManager::RefreshFocusMute() {
    const Engine::PlatformFacts& platform = _context.Platform;
    // The whole mix is paused only if all four conditions hold, so turning the setting off or
    // regaining focus resumes it. Mobile and batch runs are never paused from here.
    _context.Mixer.SetPaused(_muteWhenUnfocused && !_context.Display.HasFocus() && !platform.IsMobile &&
                             !platform.IsBatch);
}

} // namespace Tarnwick::Audio
