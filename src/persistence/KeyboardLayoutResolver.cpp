/*
 * Works out the keyboard layout from the caps printed on the keys, or failing that from a name or
 * hint, and supplies the labels for the presets. DetectLayout tests the caps first, then passes
 * the two strings to TryParseLayoutString. That function lower-cases the text into a LayoutName
 * and asks it about each family in turn. ReadLinuxOsLayoutHint finds a string of the kind it can
 * parse.
 */
#include "persistence/KeyboardLayoutResolver.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/PlatformFacts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarnwick::Persistence::KeyboardLayoutResolver {
namespace {

using enum KeyboardLayoutPreset;

/// A lower-case layout name, and the questions asked of it.
struct LayoutName {
    using Words = std::initializer_list<std::string_view>;

    std::string Value;

    bool Is(Words words) const { return std::ranges::find(words, Value) != words.end(); }
    bool StartsWith(Words words) const {
        return std::ranges::any_of(words, [this](std::string_view word) { return Value.starts_with(word); });
    }
    bool Contains(Words words) const {
        return std::ranges::any_of(words,
                                   [this](std::string_view word) { return Value.find(word) != std::string::npos; });
    }
};

// Short codes must match whole or as a prefix: searching for "fr" anywhere would also catch
// "afrikaans".
bool IsFrenchFamily(const LayoutName& name) {
    return name.Contains({"azerty", "french", "belgian"}) || name.Is({"fr", "be"}) ||
           name.StartsWith({"fr-", "fr_", "be-", "be_"});
}

bool IsGermanFamily(const LayoutName& name) {
    return name.Contains({"qwertz", "german", "swiss", "austrian"}) ||
           name.Is({"de", "ch", "at", "cz", "sk", "hu", "hr", "si"}) || name.StartsWith({"de-", "de_", "ch-", "ch_"});
}

bool IsQwertyFamily(const LayoutName& name) {
    return name.Contains({"qwerty"}) || name.StartsWith({"en-", "en_", "us-", "gb-"}) ||
           name.Is({"us", "gb", "uk", "en", "es", "it", "pt", "nl", "pl", "sv", "se", "no", "da", "dk", "fi", "tr"});
}

// Region decides within the family: "fr-ca" gives Qwerty, "fr-ch" Qwertz, and "fr-be" or plain
// "fr" Azerty.
KeyboardLayoutPreset FrenchLayoutOf(const LayoutName& name) {
    if (name.StartsWith({"fr-ca", "fr_ca"}) || name.Contains({"canadian"})) {
        return Qwerty;
    }
    return name.StartsWith({"fr-ch", "fr_ch"}) || name.Contains({"swiss"}) ? Qwertz : Azerty;
}

bool Shows(std::string_view keyCap, std::string_view letter) {
    return Text::EqualsIgnoreCase(Text::Trim(keyCap), letter);
}

std::string_view StripQuotes(std::string_view value) {
    constexpr std::string_view Quotes = "\"'";
    // For text made only of quotes the search gives npos, which min cuts to the size. The search
    // below then gives npos too, and adding 1 wraps it to 0, so the result is empty.
    value.remove_prefix(std::min(value.find_first_not_of(Quotes), value.size()));
    return value.substr(0, value.find_last_not_of(Quotes) + 1);
}

std::string ReadKeyValueFromConfig(const std::filesystem::path& path, std::string_view key) {
    const Result<std::string> text = Files::Read(path);
    if (!text) {
        return "";
    }
    // The equals sign is part of the match, so KEYMAP does not pick up KEYMAP_TOGGLE. A line
    // starting with # does not match either.
    const std::string prefix = fmt::format("{}=", key);
    for (const std::string_view rawLine : Text::Split(*text, '\n')) {
        if (const std::string_view line = Text::Trim(rawLine); Text::StartsWithIgnoreCase(line, prefix)) {
            return std::string(StripQuotes(Text::Trim(line.substr(prefix.size()))));
        }
    }
    return "";
}

} // namespace

KeyboardLayoutPreset DetectLayout(std::string_view inputSystemLayout, const KeyCapSample& keyCaps,
                                  std::string_view osFallbackHint) {
    // Position Q must show A, and W or A must back it up. A blank cap matches no letter, so an
    // empty sample fails all four tests and the names decide.
    if (Shows(keyCaps.Q, "A") && (Shows(keyCaps.W, "Z") || Shows(keyCaps.A, "Q"))) {
        return Azerty;
    }
    if (Shows(keyCaps.Y, "Z") && Shows(keyCaps.Z, "Y")) {
        return Qwertz;
    }
    if (Shows(keyCaps.S, "O") && Shows(keyCaps.D, "E")) {
        return Dvorak;
    }
    if (Shows(keyCaps.E, "F") && Shows(keyCaps.R, "P")) {
        return Colemak;
    }
    // An unknown name with the hint "de" gives Qwertz; if neither parses, the answer is Qwerty.
    return TryParseLayoutString(inputSystemLayout).value_or(TryParseLayoutString(osFallbackHint).value_or(Qwerty));
}

std::optional<KeyboardLayoutPreset> TryParseLayoutString(std::string_view raw) {
    // "us,de" is cut to "us"; without a comma, find gives npos and the whole text is kept.
    const LayoutName name{Text::ToLower(Text::Trim(raw.substr(0, raw.find(','))))};
    // Checked before the families, so that "french dvorak" is Dvorak and not Azerty.
    if (name.Contains({"dvorak"})) {
        return Dvorak;
    }
    if (name.Contains({"colemak"})) {
        return Colemak;
    }
    if (IsFrenchFamily(name)) {
        return FrenchLayoutOf(name);
    }
    if (IsGermanFamily(name)) {
        return Qwertz;
    }
    return IsQwertyFamily(name) ? std::optional(Qwerty) : std::nullopt;
}

std::string ReadLinuxOsLayoutHint(const Engine::PlatformFacts& platform, const std::filesystem::path& configFolder) {
    if (platform.Kind != Engine::PlatformKind::Linux) {
        return "";
    }
    std::string hint(Text::Trim(platform.EnvironmentVariable("XKB_DEFAULT_LAYOUT")));
    if (hint.empty()) {
        hint = ReadKeyValueFromConfig(configFolder / "default" / "keyboard", "XKBLAYOUT");
    }
    // Quotes are stripped after trimming, so a quoted space survives as a blank value. A plain
    // emptiness test would accept it and skip the console's keymap.
    if (Text::IsBlank(hint)) {
        hint = ReadKeyValueFromConfig(configFolder / "vconsole.conf", "KEYMAP");
    }
    return hint;
}

std::string_view GetShortLayoutName(KeyboardLayoutPreset preset) {
    switch (preset) {
    case Azerty: return "AZERTY";
    case Qwertz: return "QWERTZ";
    case Dvorak: return "DVORAK";
    case Colemak: return "COLEMAK";
    default: return "QWERTY";
    }
}

std::string GetDropdownOptionLabel(KeyboardLayoutPreset preset, KeyboardLayoutPreset detectedAuto) {
    switch (preset) {
    case Auto: return fmt::format("Auto ({})", GetShortLayoutName(detectedAuto));
    case Qwerty: return "QWERTY (US / UK / Int)";
    case Azerty: return "AZERTY (FR / BE)";
    case Qwertz: return "QWERTZ (DE / CH / AT)";
    case Dvorak:
    case Colemak: return std::string(GetShortLayoutName(preset));
    }
    return "Auto";
}

} // namespace Tarnwick::Persistence::KeyboardLayoutResolver
