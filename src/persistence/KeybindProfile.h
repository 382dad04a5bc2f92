#pragma once

#include "base/Record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Persistence {

enum class GameActionId {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    BasicAttack,
    Dash,
    SpellQ,
    SpellW,
    SpellE,
    SpellR,
    Potion,
    Recall,
    Shop
};

/// The two inputs of one action, as `PcKeybindTokens`.
struct KeybindEntry {
    std::string Action = {}; ///< the name of a `GameActionId`, in any case
    std::string Primary = {};
    std::string Secondary = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, Action, Primary, Secondary); }
    bool operator==(const KeybindEntry&) const = default;
};

using KeybindList = std::vector<KeybindEntry>;

struct RebindResult {
    bool Accepted = false; ///< otherwise nothing has changed
    /// For a primary, the action it was swapped with. For a refused secondary, the action whose primary that is.
    std::optional<GameActionId> OtherAction = {};
};

namespace KeybindProfile {

inline constexpr std::array OrderedActions{
    GameActionId::MoveUp,      GameActionId::MoveDown, GameActionId::MoveLeft, GameActionId::MoveRight,
    GameActionId::BasicAttack, GameActionId::Dash,     GameActionId::SpellQ,   GameActionId::SpellW,
    GameActionId::SpellE,      GameActionId::SpellR,   GameActionId::Potion,   GameActionId::Recall,
    GameActionId::Shop,
};

KeybindList CreateDefaults();

/// One entry for each action, in order, each with a primary and none with Escape. Two actions may still share an input.
KeybindList EnsureComplete(const KeybindList& existing);

/// The action's default entry when the list has none.
KeybindEntry GetEntry(const KeybindList& entries, GameActionId action);

/// An action that had the token as its primary gets the target's old one, and secondaries that had it are cleared.
/// "None" and Escape are refused.
RebindResult RebindPrimary(KeybindList& entries, GameActionId target, std::string_view newToken);

/// Takes the token from other secondaries. "None" and the target's own primary clear the slot. Escape and another
/// action's primary are refused.
RebindResult RebindSecondary(KeybindList& entries, GameActionId target, std::string_view newToken);

/// As it is stored: "SpellQ".
std::string_view GetActionName(GameActionId action);
std::string_view GetActionDisplayName(GameActionId action);

} // namespace KeybindProfile

} // namespace Tarnwick::Persistence
