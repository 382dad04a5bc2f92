#pragma once

#include "base/Random.h"
#include "base/Text.h"
#include "skins/SkinAudioProfileSO.h"

namespace Tarnwick::Audio {

using Core::Skins::ZarnVoiceEvent;

struct VoiceDispatchDecision {
    bool ShouldPlay = false;
    std::string_view CategoryKey = {};
    int ClipIndex = -1;
    bool InterruptCurrent = false;
};

/// How a skin bends the rules for one event's lines.
struct VoiceRequestOverrides {
    Core::Skins::SkinVoicePriority Priority = Core::Skins::SkinVoicePriority::InheritDefault;
    /// Counted from the end of the last line.
    std::optional<float> CooldownSeconds = {};
    std::optional<bool> Interrupt = {};
    /// With a count of 1 or more, the line comes from this category, which is first synced to that count.
    std::string_view Category = {};
    int ClipCount = 0;
};

/// Decides whether the champion speaks and which clip of a category it is, so that he marks what matters without
/// chattering. It deals in counts and indices only. Category keys are compared exactly.
class ZarnVoiceDirector {
public:
    // Seconds after the end of a line.
    static constexpr float MinActionCooldown = 11.0f;
    static constexpr float MaxActionCooldown = 22.0f;
    static constexpr float MilestoneFloorCooldown = 5.0f;
    static constexpr float RecallFloorCooldown = 3.5f;
    static constexpr float MinIdleSilence = 18.0f;
    static constexpr float MaxIdleSilence = 28.0f;

    explicit ZarnVoiceDirector(Random& random) : _random(random) {}

    /// Starts the category's shuffle afresh. Ignored without a key or clips.
    void RegisterCategory(std::string_view categoryKey, int clipCount);
    /// Leaves the shuffle alone unless the count changes; no clips removes the category.
    void SyncCategoryCount(std::string_view categoryKey, int clipCount);
    bool HasCategory(std::string_view categoryKey) const { return _categories.contains(categoryKey); }

    bool IsSpeaking(double now) const { return now < _speechEndTime; }

    /// A granted request starts no cooldown; `CommitLinePlayed` does.
    VoiceDispatchDecision TryRequest(ZarnVoiceEvent event, double now, const VoiceRequestOverrides& overrides = {});
    VoiceDispatchDecision TickIdleTaunt(double now, bool gameplayActive);
    void CommitLinePlayed(double now, float clipDurationSeconds);
    void NotifySpeechInterrupted(double now);
    void ResetForNewRun(double now, bool preserveOngoingSpeech = false);

    /// The event's own category or the one it borrows; empty when none has clips.
    std::string_view ResolveCategory(ZarnVoiceEvent event) const;
    /// Every clip once before any repeats, and never one twice running. -1 for an unknown category.
    int PickNextIndex(std::string_view categoryKey);
    static float GetEventTriggerChance(ZarnVoiceEvent event);

private:
    struct Category {
        int Count = 0;
        /// Still to play in this cycle, drawn from the back.
        std::vector<int> Bag = {};
        int LastIndex = -1;
    };

    double ReadyTime(ZarnVoiceEvent event, const VoiceRequestOverrides& overrides) const;
    bool RollTriggerChance(ZarnVoiceEvent event);
    VoiceDispatchDecision Grant(std::string_view categoryKey, bool interrupt);
    void Refill(Category& category);
    void StartCooldowns();
    void ArmIdleTaunt(double from);

    Random& _random;
    Text::Map<Category> _categories;
    double _speechEndTime = -100.0;
    double _nextActionReadyTime = 0.0;
    double _nextIdleTauntTime = 20.0;
    bool _initialized = false;
};

} // namespace Tarnwick::Audio
