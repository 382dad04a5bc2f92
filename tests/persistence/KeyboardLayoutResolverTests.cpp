/*
 * Checks how a keyboard layout is worked out and how keys are labelled for it. Detection weighs
 * the printed key caps, the layout's name and a hint from the system, in that order. On Linux the
 * hint comes from an environment variable or one of two configuration files. The chosen layout
 * then decides which label a binding shows.
 */
#include "persistence/KeyboardLayoutResolver.h"

#include "base/Files.h"
#include "engine/platform/PlatformFacts.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Tarnwick::Persistence {
namespace {

using namespace KeyboardLayoutResolver;
using enum KeyboardLayoutPreset;

TEST(KeyboardLayoutResolver, ReadsLayoutNames) {
    // A region can overrule the language, as fr-CH and fr_CA do, and so can a variant such as
    // fr-dvorak. In a list only the first entry counts, so ",fr" gives nothing.
    const std::pair<std::string_view, std::optional<KeyboardLayoutPreset>> cases[] = {
        {"fr", Azerty},       {"Belgian (Period)", Azerty}, {"fr-CH", Qwertz},    {"Swiss French", Qwertz},
        {"fr_CA", Qwerty},    {" de-latin1", Qwertz},       {"cz", Qwertz},       {"us,fr", Qwerty},
        {"en_GB", Qwerty},    {"fr-dvorak", Dvorak},        {"Colemak", Colemak}, {"gr", std::nullopt},
        {",fr", std::nullopt}};
    for (const auto& [name, layout] : cases) {
        EXPECT_EQ(TryParseLayoutString(name), layout) << name;
    }
}

TEST(KeyboardLayoutResolver, KeyCapsBeatTheNameAndTheNameBeatsTheHint) {
    EXPECT_EQ(DetectLayout("us", {.Q = "a", .W = " z"}), Azerty);
    EXPECT_EQ(DetectLayout("us", {.Y = "z", .Z = "y"}), Qwertz);
    EXPECT_EQ(DetectLayout("us", {.S = "o", .D = "e"}), Dvorak);
    EXPECT_EQ(DetectLayout("us", {.E = "f", .R = "p"}), Colemak);
    // A single matching cap is not enough for Azerty, so the name decides, and it also beats the
    // hint.
    EXPECT_EQ(DetectLayout("de", {.Q = "a"}, "fr"), Qwertz);
    EXPECT_EQ(DetectLayout("gr", {}, "fr"), Azerty);
    EXPECT_EQ(DetectLayout("", {}), Qwerty);
}

TEST(KeyboardLayoutResolver, LinuxIsAskedInThreePlaces) {
    const Testing::TemporaryFolder etc;
    Engine::PlatformFacts platform;
    EXPECT_EQ(ReadLinuxOsLayoutHint(platform, etc.Path()), "");
    // The reader has to skip the commented line and cope with spaces, lower case, single quotes
    // and Windows line ends.
    ASSERT_TRUE(Files::Write(etc.Path() / "vconsole.conf", "#KEYMAP=us\r\n keymap='de' \r\n"));
    // An empty value counts as no answer, so the search moves on to vconsole.conf.
    ASSERT_TRUE(Files::Write(etc.Path() / "default/keyboard", "XKBLAYOUT=\"\""));
    EXPECT_EQ(ReadLinuxOsLayoutHint(platform, etc.Path()), "de");
    ASSERT_TRUE(Files::Write(etc.Path() / "default/keyboard", "XKBMODEL=pc\nXKBLAYOUT=\"fr,us\"\n"));
    EXPECT_EQ(ReadLinuxOsLayoutHint(platform, etc.Path()), "fr,us");
    platform.Environment["XKB_DEFAULT_LAYOUT"] = " be ";
    EXPECT_EQ(ReadLinuxOsLayoutHint(platform, etc.Path()), "be");
    // The variable and both files are still there, but on another platform they are not consulted.
    platform.Kind = Engine::PlatformKind::Android;
    EXPECT_EQ(ReadLinuxOsLayoutHint(platform, etc.Path()), "");
}

TEST(KeyboardLayoutResolver, LabelsShowWhatIsPrintedOnTheKey) {
    struct Case {
        std::string_view Token;
        KeyboardLayoutPreset Layout;
        std::string_view Full, Compact;
    };
    // Tokens name keys by their Qwerty position, so Key:W reads Z on Azerty. Tokens without a
    // usable key give a dash, or nothing in compact form.
    const Case cases[] = {
        {"None", Qwerty, "—", ""},
        {"Key:", Qwerty, "—", ""},
        {"Pad:A", Qwerty, "—", ""},
        {"mouse:back", Qwerty, "MB4", "MB4"},
        {"Mouse:Sixth", Qwerty, "MOUSE", "MOUSE"},
        {"Key:LeftShift", Qwerty, "L-SHIFT", "SHF"},
        {"Key:PageUp", Qwerty, "PGUP", "PGUP"},
        {"Key:Digit1", Azerty, "1", "1"},
        {"Key:Numpad7", Qwerty, "NUM 7", "N7"},
        {"Key:Minus", Qwertz, "ß", "ß"},
        {"Key:Quote", Dvorak, "'", "'"},
        {"Key:W", Azerty, "Z", "Z"},
        {"Key:M", Azerty, ",", ","},
        {"Key:Y", Qwertz, "Z", "Z"},
        {"Key:Q", Dvorak, "'", "'"},
        {"Key:Z", Dvorak, ";", ";"},
        {"Key:R", Colemak, "P", "P"},
        {"Key:Y", Colemak, "J", "J"},
        {"Key:Semicolon", Qwertz, "Ö", "Ö"},
        {"Key:F11", Qwerty, "F11", "F11"},
        {"Key:PrintScreen", Qwerty, "PRINTSCREEN", "PRI"},
        {"Key:Comma", Qwerty, ",", ","},
        {"Key:Comma", Qwertz, "ÉCRAN", "ÉCR"},
    };
    // Knows a label for the comma key alone. Qwerty keeps its own comma, while Qwertz shows the
    // system's label trimmed and in capitals. The compact form keeps three characters, not bytes,
    // since É takes two bytes in UTF-8.
    const KeyLabelLookup system = [](std::string_view key) { return key == "Comma" ? " écran " : ""; };
    for (const auto& [token, layout, full, compact] : cases) {
        EXPECT_EQ(FormatBindingLabel(token, layout, system, false), full) << token;
        EXPECT_EQ(FormatBindingLabel(token, layout, system, true), compact) << token;
    }
}

} // namespace
} // namespace Tarnwick::Persistence
