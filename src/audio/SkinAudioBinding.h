#pragma once

#include "audio/AudioLibrary.h"
#include "skins/SkinAudioProfileSO.h"

namespace Tarnwick::Audio {

/// The clips that may be spoken for an event.
struct VoiceLines {
    std::span<const ClipRef> Clips;
    /// The skin's rules for them; null for stock lines.
    const Core::Skins::SkinVoiceEventOverride* Metadata = nullptr;
    float Gain = 1.0f;
    bool UsedFallback = true;
};

/// Which skin's audio is in force. What it resolves is valid until the next `Bind`.
class SkinAudioBinding {
public:
    using ProfileRef = std::shared_ptr<const Core::Skins::SkinAudioProfileSO>;

    explicit SkinAudioBinding(const AudioLibrary& library) : _library(library) {}

    /// Either profile may be null. True when this replaces a different skin.
    bool Bind(std::string_view skinId, ProfileRef active, ProfileRef vanilla);

    const std::string& ActiveSkinId() const { return _skinId; }
    const ProfileRef& ActiveSkinAudioProfile() const { return _active; }
    const ProfileRef& ActiveVanillaAudioProfile() const { return _vanilla; }

    /// The skin's clips, else the baseline's. Never the stock cues.
    std::optional<Core::Skins::ResolvedSfxClips> TryResolveSfx(std::string_view cueId) const;
    /// The skin's lines, else the baseline's, else the stock lines of the event's category.
    std::optional<VoiceLines> TryResolveVoice(Core::Skins::ZarnVoiceEvent event) const;

private:
    /// The profile that is asked first.
    const Core::Skins::SkinAudioProfileSO* FirstProfile() const { return _active ? _active.get() : _vanilla.get(); }

    const AudioLibrary& _library;
    std::string _skinId;
    ProfileRef _active;
    ProfileRef _vanilla;
};

/// The "vo_" category that an event's lines are filed under.
std::string_view CategoryOf(Core::Skins::ZarnVoiceEvent event);

} // namespace Tarnwick::Audio
