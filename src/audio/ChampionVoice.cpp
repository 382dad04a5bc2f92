/*
 * Gets an event's lines from the bound skin, asks the director whether one may be spoken, and
 * plays the granted clip on a single source. Stock lines are used when the skin has none for the
 * event. The director knows only the line counts it is told, so these have to be synced whenever
 * the skin changes.
 */
#include "audio/ChampionVoice.h"

#include "engine/sound/AudioClip.h"

namespace Tarnwick::Audio {
namespace {

int CountOf(std::span<const ClipRef> clips) {
    return static_cast<int>(clips.size());
}

VoiceRequestOverrides OverridesFor(ZarnVoiceEvent event, const VoiceLines& lines) {
    VoiceRequestOverrides overrides{.Category = CategoryOf(event), .ClipCount = CountOf(lines.Clips)};
    // Metadata is optional. A cooldown of 0 or less is not passed on, so the director's own
    // stands, and the interrupt rule needs its separate switch.
    if (const auto* metadata = lines.Metadata) {
        overrides.Priority = metadata->PriorityOverride;
        if (metadata->CooldownOverrideSeconds > 0.0f) {
            overrides.CooldownSeconds = metadata->CooldownOverrideSeconds;
        }
        if (metadata->UseInterruptOverride) {
            overrides.Interrupt = metadata->InterruptOverride;
        }
    }
    return overrides;
}

} // namespace

ChampionVoice::ChampionVoice(Engine::Mixer& mixer, const AudioLibrary& library, const SkinAudioBinding& skin,
                             const MixLevels& levels, PlayHistory& history, Random& random)
    : _library(library), _skin(skin), _levels(levels), _history(history), _director(random), _source(mixer) {
    SyncCategories();
}

bool ChampionVoice::TryPlay(ZarnVoiceEvent event, double now) {
    const auto lines = _skin.TryResolveVoice(event);
    // With no skin lines and no stock voice at all, the director is not asked.
    if (!lines && _library.ChampionVoice.All().empty()) {
        return false;
    }
    const auto overrides = lines ? OverridesFor(event, *lines) : VoiceRequestOverrides{};
    return Speak(event, _director.TryRequest(event, now, overrides), lines, now);
}

void ChampionVoice::TickIdle(bool gameplayActive, double now) {
    constexpr ZarnVoiceEvent Event = ZarnVoiceEvent::IdleTaunt;
    const auto lines = _skin.TryResolveVoice(Event);
    if (lines) {
        // The idle tick takes no overrides, so the count has to reach the director beforehand.
        _director.SyncCategoryCount(CategoryOf(Event), CountOf(lines->Clips));
    } else if (_library.ChampionVoice.All().empty()) {
        return;
    }
    Speak(Event, _director.TickIdleTaunt(now, gameplayActive), lines, now);
}

void ChampionVoice::Interrupt(double now) {
    if (IsPlaying()) {
        _source.Stop();
        _director.NotifySpeechInterrupted(now);
    }
}

// Stock counts go first and the skin's second, so that for a category found in both, the director
// hears the skin's count last.
void ChampionVoice::SyncCategories() {
    for (const auto& [category, clips] : _library.ChampionVoice.All()) {
        _director.SyncCategoryCount(category, CountOf(clips));
    }
    for (int value = 0; value < Core::Skins::ZarnVoiceEventCount; ++value) {
        const auto event = static_cast<ZarnVoiceEvent>(value);
        if (const auto lines = _skin.TryResolveVoice(event)) {
            _director.SyncCategoryCount(CategoryOf(event), CountOf(lines->Clips));
        }
    }
}

void ChampionVoice::RefreshVolume() {
    // A line's own gain can lower the voice but not lift it past the ceiling: with a voice gain of
    // 1, a line gain of 1.5 still gives the ceiling.
    _source.SetVolume(std::min(_levels.VoiceGain() * ZarnVoiceGainCeiling * _lineGain, ZarnVoiceGainCeiling));
}

bool ChampionVoice::Speak(ZarnVoiceEvent event, const VoiceDispatchDecision& decision,
                          const std::optional<VoiceLines>& resolved, double now) {
    if (!decision.ShouldPlay) {
        return false;
    }
    // An event with no lines of its own has been lent another category's.
    const VoiceLines lines =
        resolved ? *resolved : VoiceLines{.Clips = _library.ChampionVoice.Find(decision.CategoryKey)};
    if (lines.Clips.empty()) {
        return false;
    }
    // The index is held within the list: index 3 among two lines plays the last, index 1.
    const ClipRef& clip = lines.Clips[static_cast<std::size_t>(std::min(decision.ClipIndex, CountOf(lines.Clips) - 1))];

    // There is one voice, so a granted line always replaces the last.
    _source.SetClip(clip);
    // Set before the refresh, which reads it.
    _lineGain = lines.Gain;
    RefreshVolume();
    _source.Play();
    // The grant is committed only once the line plays, with its length, so a grant that found no
    // clips leaves no trace as a spoken line.
    _director.CommitLinePlayed(now, clip->Length());

    _history.LastPlayedVoiceEvent = event;
    _history.LastPlayedVoiceClip = clip;
    _history.LastVoiceUsedFallback = lines.UsedFallback;
    ++_history.TotalVoicePlayedCount;
    return true;
}

} // namespace Tarnwick::Audio
