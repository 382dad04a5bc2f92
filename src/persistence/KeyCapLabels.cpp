/*
 * Turns a key binding token into the short text shown for it. Mouse tokens are settled first, then
 * keys with a fixed name, then keys whose character depends on the layout; what the tables leave
 * open goes to the caller's system lookup, and last to the key's own name. A table entry therefore
 * wins over the system's answer.
 */
#include "persistence/KeyboardLayoutResolver.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "persistence/PcKeybindTokens.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Persistence::KeyboardLayoutResolver {
namespace {

// Applies to labels from the system or the bare key name; the tables carry their own compact
// forms.
constexpr std::size_t CompactLabelLength = 3;

struct NamedKey {
    std::string_view Name;
    std::string_view Label;
    // Defaults to the field before it, so Delete reads DEL in both forms while Enter shortens to
    // ENT.
    std::string_view CompactLabel = Label;
};

constexpr auto MouseButtons = std::to_array<NamedKey>({
    {PcKeybindTokens::MouseLeft, "LMB"},
    {PcKeybindTokens::MouseRight, "RMB"},
    {PcKeybindTokens::MouseMiddle, "MMB"},
    {PcKeybindTokens::MouseBack, "MB4"},
    {PcKeybindTokens::MouseForward, "MB5"},
});

constexpr auto NamedKeys = std::to_array<NamedKey>({
    {"End", "END"},
    {"Tab", "TAB"},
    {"Home", "HOME"},
    {"Enter", "ENTER", "ENT"},
    {"NumpadEnter", "ENTER", "ENT"},
    {"Space", "SPACE", "SPC"},
    {"Delete", "DEL"},
    {"Insert", "INS"},
    {"PageUp", "PGUP"},
    {"PageDown", "PGDN"},
    {"CapsLock", "CAPS"},
    {"LeftAlt", "L-ALT", "ALT"},
    {"RightAlt", "ALTGR", "AGR"},
    {"LeftCtrl", "L-CTRL", "CTL"},
    {"RightCtrl", "R-CTRL", "RCT"},
    {"LeftShift", "L-SHIFT", "SHF"},
    {"RightShift", "R-SHIFT", "RSH"},
    {"Backspace", "BACK", "BSP"},
    {"UpArrow", "UP ARROW", "UP"},
    {"DownArrow", "DOWN ARROW", "DN"},
    {"LeftArrow", "LEFT ARROW", "LT"},
    {"RightArrow", "RIGHT ARROW", "RT"},
});

/// One key across the layouts. Empty means that the layout does not fix the label, and the system is asked.
struct LayoutKey {
    std::string_view Name;
    std::string_view Qwerty;
    std::string_view Azerty;
    std::string_view Qwertz;
    // Entries that give three labels share the Qwerty one with Dvorak and Colemak. An explicit
    // empty string is different: it leaves the label open.
    std::string_view Dvorak = Qwerty;
    std::string_view Colemak = Qwerty;

    std::string_view On(KeyboardLayoutPreset layout) const {
        switch (layout) {
        case KeyboardLayoutPreset::Azerty: return Azerty;
        case KeyboardLayoutPreset::Qwertz: return Qwertz;
        case KeyboardLayoutPreset::Dvorak: return Dvorak;
        case KeyboardLayoutPreset::Colemak: return Colemak;
        default: return Qwerty;
        }
    }
};

constexpr auto OuterPunctuation = std::to_array<LayoutKey>({
    {"Minus", "-", ")", "ß"},
    {"Quote", "'", "Ù", "Ä"},
    {"Equals", "=", "=", "´"},
    {"Backslash", "#", "*", "#"},
    {"Backquote", "`", "²", "`"},
    {"LeftBracket", "[", "^", "Ü"},
    {"RightBracket", "]", "$", "+"},
});

constexpr auto InnerPunctuation = std::to_array<LayoutKey>({
    {"Semicolon", ";", "M", "Ö", "S", "O"},
    {"Comma", ",", ";", "", "W", ""},
    {"Period", ".", ":", "", "V", ""},
    {"Slash", "/", "!", "-", "Z", ""},
});

/// A character for each of the keys A to Z.
constexpr LayoutKey Letters{
    .Name = {},
    .Qwerty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .Azerty = "QBCDEFGHIJKL,NOPARSTUVZXYW",
    .Qwertz = "ABCDEFGHIJKLMNOPQRSTUVWXZY",
    .Dvorak = "AXJE.UIDCHTNMBRL'POYGK,QF;",
    .Colemak = "ABCSFTDHUNEIMKY;QPRGLVWXJZ",
};

// Gives null for an unknown name. The pointer leads into the constant tables, so it stays valid.
template <class Key, std::size_t Count>
const Key* FindKey(const std::array<Key, Count>& keys, std::string_view name) {
    const auto found = std::ranges::find(keys, name, &Key::Name);
    return found != keys.end() ? &*found : nullptr;
}

std::string_view MouseLabel(std::string_view token) {
    for (const NamedKey& button : MouseButtons) {
        if (PcKeybindTokens::TokensEqual(button.Name, token)) {
            return button.Label;
        }
    }
    // A mouse button missing from the table still gets a readable label instead of falling through
    // to the keyboard.
    return "MOUSE";
}

bool IsPrefixAndOneCharacter(std::string_view name, std::string_view prefix) {
    // The exact length keeps longer names out: Numpad7 matches, while NumpadAdd goes on to the
    // system lookup.
    return name.starts_with(prefix) && name.size() == prefix.size() + 1;
}

std::optional<std::string> FixedKeyLabel(std::string_view name, KeyboardLayoutPreset layout, bool compact) {
    if (const NamedKey* key = FindKey(NamedKeys, name)) {
        return std::string(compact ? key->CompactLabel : key->Label);
    }
    if (const LayoutKey* key = FindKey(OuterPunctuation, name)) {
        // Returned without a check for empty, so entries in OuterPunctuation must have a label for
        // each layout.
        return std::string(key->On(layout));
    }
    if (IsPrefixAndOneCharacter(name, "Digit")) {
        // Digit7 reads 7 on each layout, even where the unshifted key types something else.
        return std::string(1, name.back());
    }
    if (IsPrefixAndOneCharacter(name, "Numpad")) {
        // Numpad7 becomes "NUM 7", or "N7" when compact, which tells it apart from Digit7.
        return std::string(compact ? "N" : "NUM ") + name.back();
    }
    return MapPhysicalKeyForLayout(name, layout);
}

} // namespace

std::string FormatBindingLabel(std::string_view token, KeyboardLayoutPreset resolvedLayout,
                               const KeyLabelLookup& liveOsKeyLabelLookup, bool compactHud) {
    if (PcKeybindTokens::IsMouse(token)) {
        return std::string(MouseLabel(token));
    }
    const std::string_view name = PcKeybindTokens::ExtractKeyName(token);
    // An unbound action shows a dash in full labels and nothing in the compact ones.
    if (name.empty()) {
        return compactHud ? "" : "—";
    }
    if (std::optional<std::string> label = FixedKeyLabel(name, resolvedLayout, compactHud)) {
        return std::move(*label);
    }
    // The lookup may be unset, which counts the same as a blank answer.
    const std::string systemLabel = liveOsKeyLabelLookup ? liveOsKeyLabelLookup(name) : "";
    // With no answer from the system, ScrollLock reads SCROLLLOCK, and SCR when compact.
    const std::string label = Text::ToUpper(Text::IsBlank(systemLabel) ? name : Text::Trim(systemLabel));
    return compactHud ? std::string(Utf8::Prefix(label, CompactLabelLength)) : label;
}

// Covers the keys whose characters move between layouts, and gives nothing for other names. It
// leaves out the OuterPunctuation keys, which FixedKeyLabel handles before calling here.
std::optional<std::string> MapPhysicalKeyForLayout(std::string_view keyName, KeyboardLayoutPreset layout) {
    if (keyName.size() == 1 && keyName[0] >= 'A' && keyName[0] <= 'Z') {
        // Indexes by byte, so each row of Letters needs exactly 26 one-byte characters in key
        // order. On Azerty the key Q has index 16 and reads A, and W at 22 reads Z.
        return std::string(1, Letters.On(layout)[static_cast<std::size_t>(keyName[0] - 'A')]);
    }
    // Comma on Qwertz is empty in the table and so gives nothing, which sends FormatBindingLabel
    // to the system; Semicolon on Colemak gives O.
    if (const LayoutKey* key = FindKey(InnerPunctuation, keyName); key != nullptr && !key->On(layout).empty()) {
        return std::string(key->On(layout));
    }
    return std::nullopt;
}

} // namespace Tarnwick::Persistence::KeyboardLayoutResolver
