/*
 * Turns game events into decisions to speak, and deals clip indices from a shuffled bag per
 * category. A request passes its rank, cooldown and chance checks before an index is drawn. A
 * grant starts no timer: the caller reports the line with CommitLinePlayed, and the waits are then
 * counted from that line's end. The `now` values must therefore all come from one clock.
 */
#include "audio/ZarnVoiceDirector.h"

#include "audio/SkinAudioBinding.h"

#include <numeric>
#include <utility>

namespace Tarnwick::Audio {
namespace {

using Core::Skins::SkinVoicePriority;
using enum ZarnVoiceEvent;

constexpr float ShortestLineSeconds = 0.35f;
constexpr float LongestLineSeconds = 12.0f;
constexpr double QuietAfterInterruption = 1.0;
constexpr double QuietAtRunStart = 2.0;
/// Long enough ago that no floor cooldown still runs.
constexpr double LongAgo = 30.0;
// From this chance upwards no random number is drawn, so a 1.0 event cannot fail its roll.
constexpr float CertainChance = 0.999f;

// Ordinary lines wait for the shared action cooldown, milestones for a short floor after the last
// line, and forced ones skip every wait and the roll. A skin's own cooldown replaces either wait.
enum class Rank { Ordinary, Milestone, Forced };

struct EventRule {
    ZarnVoiceEvent Event;
    float TriggerChance;
    Rank DefaultRank = Rank::Ordinary;
};

constexpr EventRule EventRules[]{
    {Select, 1.0f, Rank::Forced},
    {RunStart, 1.0f, Rank::Milestone},
    {BasicAttack, 0.16f},
    {Dash, 0.34f},
    {PerfectDash, 0.55f},
    {SpellQ, 0.42f},
    {SpellW, 0.42f},
    {SpellE, 0.42f},
    {SpellR1, 0.65f},
    {SpellR2, 0.72f},
    {DoomFear, 0.48f},
    {MultiKill, 0.45f},
    {WaveClear, 0.85f, Rank::Milestone},
    {LevelUp, 0.8f, Rank::Milestone},
    {BossEncounter, 0.85f, Rank::Milestone},
    {BossSlain, 1.0f, Rank::Milestone},
    {Overdrive, 0.9f, Rank::Milestone},
    {ShopBuy, 0.4f},
    {IdleTaunt, 1.0f},
    {Death, 1.0f, Rank::Forced},
    {Respawn, 1.0f, Rank::Milestone},
    {Recall, 0.72f},
    {Interaction, 0.92f, Rank::Milestone},
};
constexpr float UnlistedTriggerChance = 0.35f;

EventRule RuleFor(ZarnVoiceEvent event) {
    const auto* rule = std::ranges::find(EventRules, event, &EventRule::Event);
    return rule != std::end(EventRules) ? *rule : EventRule{event, UnlistedTriggerChance};
}

// A skin's priority outranks the table. `InheritDefault` leaves the switch and takes the event's
// own rank.
Rank RankOf(ZarnVoiceEvent event, SkinVoicePriority priority) {
    switch (priority) {
    case SkinVoicePriority::Idle:
    case SkinVoicePriority::Action: return Rank::Ordinary;
    case SkinVoicePriority::Milestone: return Rank::Milestone;
    case SkinVoicePriority::Immediate: return Rank::Forced;
    case SkinVoicePriority::InheritDefault: break;
    }
    return RuleFor(event).DefaultRank;
}

} // namespace

void ZarnVoiceDirector::RegisterCategory(std::string_view categoryKey, int clipCount) {
    if (!categoryKey.empty() && clipCount > 0) {
        Category& category = _categories[std::string(categoryKey)];
        category.Count = clipCount;
        // An empty bag makes the next pick reshuffle. `LastIndex` survives, so that shuffle still
        // avoids the clip played last.
        category.Bag.clear();
        category.Bag.reserve(static_cast<std::size_t>(clipCount));
    }
}

void ZarnVoiceDirector::SyncCategoryCount(std::string_view categoryKey, int clipCount) {
    if (const auto known = _categories.find(categoryKey); known != _categories.end()) {
        if (known->second.Count == clipCount) {
            return;
        }
        // Erased before registering, because RegisterCategory ignores a count of 0 and would leave
        // the old entry standing.
        _categories.erase(known);
    }
    RegisterCategory(categoryKey, clipCount);
}

VoiceDispatchDecision ZarnVoiceDirector::TryRequest(ZarnVoiceEvent event, double now,
                                                    const VoiceRequestOverrides& overrides) {
    if (!std::exchange(_initialized, true)) {
        ArmIdleTaunt(now);
    }

    // The chance is rolled last, so a request that is still cooling down draws no random number. A
    // failed roll starts no cooldown either: the next request may roll at once.
    const bool forced = RankOf(event, overrides.Priority) == Rank::Forced;
    const bool interrupt = overrides.Interrupt.value_or(forced);
    // Every ready time lies past the end of the line being spoken, so only a forced line can really cut one short.
    if (!forced &&
        ((IsSpeaking(now) && !interrupt) || now < ReadyTime(event, overrides) || !RollTriggerChance(event))) {
        return {};
    }

    if (overrides.ClipCount > 0 && !overrides.Category.empty()) {
        // The decision's `CategoryKey` then views the caller's own string, which must outlive it.
        SyncCategoryCount(overrides.Category, overrides.ClipCount);
        return Grant(overrides.Category, interrupt);
    }
    return Grant(ResolveCategory(event), interrupt);
}

VoiceDispatchDecision ZarnVoiceDirector::TickIdleTaunt(double now, bool gameplayActive) {
    if (!std::exchange(_initialized, true)) {
        ArmIdleTaunt(now);
        return {};
    }
    if (!gameplayActive || IsSpeaking(now) || now < _nextIdleTauntTime) {
        return {};
    }
    const std::string_view category = ResolveCategory(IdleTaunt);
    if (category.empty()) {
        // Rearming puts off the next search by 18 to 28 seconds. Grant then refuses the empty key,
        // as no category can be registered under it.
        ArmIdleTaunt(now);
    }
    return Grant(category, false);
}

void ZarnVoiceDirector::CommitLinePlayed(double now, float clipDurationSeconds) {
    // The clamp bounds how long a line counts as speech: a 0.1 s clip holds the floor for 0.35 s,
    // a 20 s one for 12 s.
    _speechEndTime = now + Clamp(clipDurationSeconds, ShortestLineSeconds, LongestLineSeconds);
    StartCooldowns();
}

void ZarnVoiceDirector::NotifySpeechInterrupted(double now) {
    _speechEndTime = now;
    // Taking the minimum can only shorten the wait. A 2 s line committed at 8 ends at 10 and holds
    // actions until 21 to 32; cut off at 9, it lets them speak from 10.
    _nextActionReadyTime = std::min(_nextActionReadyTime, now + QuietAfterInterruption);
}

void ZarnVoiceDirector::ResetForNewRun(double now, bool preserveOngoingSpeech) {
    _initialized = true;
    // A line that runs on into the new run keeps its end time, and only the waits after it are
    // drawn again.
    if (preserveOngoingSpeech && IsSpeaking(now)) {
        StartCooldowns();
        return;
    }
    // Milestones may speak at once after this, while ordinary events wait for the 2 seconds set
    // below.
    _speechEndTime = now - LongAgo;
    _nextActionReadyTime = now + QuietAtRunStart;
    ArmIdleTaunt(now);
}

std::string_view ZarnVoiceDirector::ResolveCategory(ZarnVoiceEvent event) const {
    const std::string_view substitute = event == Interaction ? CategoryOf(LevelUp) : std::string_view();
    // The first category with clips wins. The empty substitute of other events is passed over,
    // since an empty key is never registered.
    for (const auto category : {CategoryOf(event), substitute, CategoryOf(IdleTaunt), CategoryOf(BasicAttack)}) {
        if (HasCategory(category)) {
            return category;
        }
    }
    return {};
}

int ZarnVoiceDirector::PickNextIndex(std::string_view categoryKey) {
    const auto known = _categories.find(categoryKey);
    if (known == _categories.end()) {
        return -1;
    }
    Category& category = known->second;
    // A lone clip has to repeat, so it bypasses the bag. Refill can thus count on at least two
    // clips.
    if (category.Count == 1) {
        return 0;
    }
    if (category.Bag.empty()) {
        Refill(category);
    }
    category.LastIndex = category.Bag.back();
    category.Bag.pop_back();
    return category.LastIndex;
}

float ZarnVoiceDirector::GetEventTriggerChance(ZarnVoiceEvent event) {
    return RuleFor(event).TriggerChance;
}

// The first rule that applies decides: the skin's cooldown, the milestone floor, the recall floor,
// then the shared action cooldown.
double ZarnVoiceDirector::ReadyTime(ZarnVoiceEvent event, const VoiceRequestOverrides& overrides) const {
    if (overrides.CooldownSeconds) {
        return _speechEndTime + *overrides.CooldownSeconds;
    }
    if (RankOf(event, overrides.Priority) == Rank::Milestone) {
        return _speechEndTime + MilestoneFloorCooldown;
    }
    return event == Recall ? _speechEndTime + RecallFloorCooldown : _nextActionReadyTime;
}

bool ZarnVoiceDirector::RollTriggerChance(ZarnVoiceEvent event) {
    const float chance = GetEventTriggerChance(event);
    return chance >= CertainChance || _random.NextFloat() <= chance;
}

VoiceDispatchDecision ZarnVoiceDirector::Grant(std::string_view categoryKey, bool interrupt) {
    const int index = PickNextIndex(categoryKey);
    if (index < 0) {
        return {};
    }
    return {.ShouldPlay = true, .CategoryKey = categoryKey, .ClipIndex = index, .InterruptCurrent = interrupt};
}

void ZarnVoiceDirector::Refill(Category& category) {
    std::vector<int>& bag = category.Bag;
    bag.resize(static_cast<std::size_t>(category.Count));
    std::iota(bag.begin(), bag.end(), 0);
    // A Fisher-Yates shuffle: each round fixes one slot at the back with a random pick from those
    // not yet fixed.
    for (int remaining = category.Count; remaining > 1; --remaining) {
        std::iter_swap(bag.begin() + _random.NextInt(remaining), bag.begin() + remaining - 1);
    }
    // The back is dealt first, so it must differ from the last clip of the previous bag. With 2
    // played last, [1, 0, 2] becomes [2, 0, 1] and 1 comes next.
    if (bag.back() == category.LastIndex) {
        std::swap(bag.front(), bag.back());
    }
}

void ZarnVoiceDirector::StartCooldowns() {
    // `_speechEndTime` must be set before this, as both waits start there.
    _nextActionReadyTime = _speechEndTime + _random.Range(MinActionCooldown, MaxActionCooldown);
    ArmIdleTaunt(_speechEndTime);
}

void ZarnVoiceDirector::ArmIdleTaunt(double from) {
    _nextIdleTauntTime = from + _random.Range(MinIdleSilence, MaxIdleSilence);
}

} // namespace Tarnwick::Audio
