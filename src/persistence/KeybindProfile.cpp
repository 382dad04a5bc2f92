/*
 * Holds the default binding of each action and edits a player's list so that a new input is taken
 * from its old holder. ActionRows supplies the defaults, and its names tie stored entries to enum
 * values through ActionOf. EnsureComplete turns a loaded list into a full, repaired one, while the
 * two rebind functions change a list in place.
 */
#include "persistence/KeybindProfile.h"

#include "persistence/PcKeybindTokens.h"

#include <algorithm>

namespace Tarnwick::Persistence::KeybindProfile {
namespace {

using PcKeybindTokens::IsNone;
using PcKeybindTokens::IsReservedEscape;
using PcKeybindTokens::None;
using PcKeybindTokens::TokensEqual;

struct ActionRow {
    std::string_view Name;
    std::string_view DisplayName;
    std::string_view Primary;
    std::string_view Secondary = None;
};

// Rows stand in the enum's declaration order, because RowOf uses the action's number as the index.
// A row moved out of place would give one action another's name and keys.
constexpr std::array<ActionRow, OrderedActions.size()> ActionRows{{
    {"MoveUp", "Move Up", "Key:W", "Key:UpArrow"},
    {"MoveDown", "Move Down", "Key:S", "Key:DownArrow"},
    {"MoveLeft", "Move Left", "Key:A", "Key:LeftArrow"},
    {"MoveRight", "Move Right", "Key:D", "Key:RightArrow"},
    {"BasicAttack", "Basic Attack", PcKeybindTokens::MouseLeft},
    {"Dash", "Shadow Step (Dash)", "Key:Space", "Key:LeftShift"},
    {"SpellQ", "Spell Q — Sorrowind Bolt", "Key:Q", "Key:Digit1"},
    {"SpellW", "Spell W — Hollowmere Ward", PcKeybindTokens::MouseRight, "Key:Digit2"},
    {"SpellE", "Spell E — Brevane Pall", "Key:E", "Key:Digit3"},
    {"SpellR", "Spell R — Vorrak Dive", "Key:R", "Key:Digit4"},
    {"Potion", "Health Potion", "Key:F"},
    {"Recall", "Recall to Fountain", "Key:V"},
    {"Shop", "Quarn Shop", "Key:B", "Key:Tab"},
}};

const ActionRow& RowOf(GameActionId action) {
    const auto index = static_cast<std::size_t>(action);
    return ActionRows[index < ActionRows.size() ? index : 0];
}

KeybindEntry DefaultEntry(GameActionId action) {
    const ActionRow& row = RowOf(action);
    return {std::string(row.Name), std::string(row.Primary), std::string(row.Secondary)};
}

std::optional<GameActionId> ActionOf(const KeybindEntry& entry) {
    for (const GameActionId action : OrderedActions) {
        if (Text::EqualsIgnoreCase(entry.Action, RowOf(action).Name)) {
            return action;
        }
    }
    return std::nullopt;
}

// The reference points into the vector, so a later insertion can leave it dangling. Entries with
// unknown names project to an empty optional and so match no action.
KeybindEntry& FindOrAdd(KeybindList& entries, GameActionId action) {
    const auto found = std::ranges::find(entries, std::optional(action), ActionOf);
    return found != entries.end() ? *found : entries.emplace_back(DefaultEntry(action));
}

// The secondary is checked against the primary chosen here, not the loaded one. Dash loaded with
// primary "None" and secondary "Key:Space" gets its default primary, Key:Space, back, and the
// secondary becomes None.
KeybindEntry Repaired(const KeybindEntry& loaded, GameActionId action) {
    KeybindEntry entry = DefaultEntry(action);
    if (!IsNone(loaded.Primary) && !IsReservedEscape(loaded.Primary)) {
        entry.Primary = loaded.Primary;
    }
    const bool isUnusable = Text::IsBlank(loaded.Secondary) || IsReservedEscape(loaded.Secondary) ||
                            TokensEqual(loaded.Secondary, entry.Primary);
    entry.Secondary = isUnusable ? None : loaded.Secondary;
    return entry;
}

void ClearSecondaryIfEqual(KeybindEntry& entry, std::string_view token) {
    if (TokensEqual(entry.Secondary, token)) {
        entry.Secondary = None;
    }
}

} // namespace

KeybindList CreateDefaults() {
    KeybindList entries;
    for (const GameActionId action : OrderedActions) {
        entries.push_back(DefaultEntry(action));
    }
    return entries;
}

KeybindList EnsureComplete(const KeybindList& existing) {
    KeybindList entries = CreateDefaults();
    for (const KeybindEntry& loaded : existing) {
        if (const auto action = ActionOf(loaded)) {
            // Defaults are pushed in enum order, so the action's number is also its position.
            // Unknown names are dropped, and of two entries for one action the later wins.
            entries[static_cast<std::size_t>(*action)] = Repaired(loaded, *action);
        }
    }
    return entries;
}

KeybindEntry GetEntry(const KeybindList& entries, GameActionId action) {
    const auto found = std::ranges::find(entries, std::optional(action), ActionOf);
    return found != entries.end() ? *found : DefaultEntry(action);
}

RebindResult RebindPrimary(KeybindList& entries, GameActionId target, std::string_view newToken) {
    if (IsNone(newToken) || IsReservedEscape(newToken)) {
        return {};
    }
    // Copied, as the caller's text may be one of those about to be overwritten.
    const std::string token(newToken);
    KeybindEntry& targetEntry = FindOrAdd(entries, target);
    RebindResult result{.Accepted = true};
    if (TokensEqual(targetEntry.Primary, token)) {
        return result;
    }
    // With SpellQ on Key:Q taking Key:E, SpellE receives Key:Q and is reported. The target itself
    // takes the second branch, which clears its secondary if that is the new token.
    for (KeybindEntry& entry : entries) {
        const auto action = ActionOf(entry);
        if (action && action != target && TokensEqual(entry.Primary, token)) {
            entry.Primary = targetEntry.Primary;
            ClearSecondaryIfEqual(entry, entry.Primary);
            result.OtherAction = action;
        } else if (action) {
            ClearSecondaryIfEqual(entry, token);
        }
    }
    // Written last, since the loop hands the old primary to the action being displaced.
    targetEntry.Primary = token;
    return result;
}

RebindResult RebindSecondary(KeybindList& entries, GameActionId target, std::string_view newToken) {
    if (IsReservedEscape(newToken)) {
        return {};
    }
    const std::string token(newToken);
    // Reads through GetEntry, which adds nothing, so that a refusal further down leaves the list
    // as it was. Unbinding is settled before the search, where None would match another action's
    // unbound primary.
    if (IsNone(token) || TokensEqual(token, GetEntry(entries, target).Primary)) {
        FindOrAdd(entries, target).Secondary = None;
        return {.Accepted = true};
    }
    for (const KeybindEntry& entry : entries) {
        if (const auto action = ActionOf(entry); action && action != target && TokensEqual(entry.Primary, token)) {
            return {.Accepted = false, .OtherAction = action};
        }
    }
    for (KeybindEntry& entry : entries) {
        ClearSecondaryIfEqual(entry, token);
    }
    FindOrAdd(entries, target).Secondary = token;
    return {.Accepted = true};
}

std::string_view GetActionName(GameActionId action) {
    return RowOf(action).Name;
}

std::string_view GetActionDisplayName(GameActionId action) {
    return RowOf(action).DisplayName;
}

} // namespace Tarnwick::Persistence::KeybindProfile
