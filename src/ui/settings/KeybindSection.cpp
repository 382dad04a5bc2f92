/*
 * Builds the keybinding rows of a settings page and carries each change into the settings being
 * edited. A click on a key pill starts the shared listener, whose captured token goes to
 * `BindPrimary` or `BindSecondary`; an accepted one is committed and the status line tells the
 * result. Each action row registers a refresher that redraws its pills from the settings and from
 * the slot the listener is waiting on. Other changes to the bindings or the layout first abandon a
 * capture in progress, so that it cannot write afterwards.
 */
#include "ui/settings/KeybindSection.h"

#include "engine/canvas/UiSystem.h"
#include "persistence/PcKeybindTokens.h"
#include "persistence/SettingsRuntime.h"
#include "ui/settings/KeyListener.h"
#include "ui/settings/SettingsWidgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarnwick::UI {

namespace {

namespace Keybinds = Persistence::KeybindProfile;
namespace Layouts = Persistence::KeyboardLayoutResolver;
namespace Tokens = Persistence::PcKeybindTokens;
using Persistence::KeyboardLayoutPreset;

/// Fractions of a row's width.
struct Column {
    float MinX;
    float MaxX;

    // The margin is a fraction of the row's height, cut from both the top and the bottom. A margin
    // of 0.14 in a row 46 high leaves 0.72 of it, about 33 units, for the control.
    Place Cell(float marginY = 0.0f) const { return Place::Zone({MinX, marginY}, {MaxX, 1.0f - marginY}); }
};

constexpr Column ActionColumn{0.0f, 0.47f};
constexpr Column PrimaryColumn{0.48f, 0.71f};
constexpr Column SecondaryColumn{0.725f, 0.935f};
constexpr Column ClearColumn{0.942f, 0.996f};
constexpr Column ResetColumn{0.48f, 0.995f};
constexpr float ActionRowHeight = 46.0f;
// Bounds both the list of names and the clamp on the stored mode. Modes are cast to and from plain
// integers, so the presets must run from 0 to this one without a gap.
constexpr int LastLayoutMode = static_cast<int>(KeyboardLayoutPreset::Colemak);

constexpr Color ListeningTint{1.25f, 1.05f, 0.65f, 1.0f};
constexpr Color RefusalColor{1.0f, 0.56f, 0.42f, 1.0f};

constexpr ButtonFeel PillFeel{
    .Click = {0.72f, 0.04f},
    .Tints = ColorBlock{.Highlighted = {1.16f, 1.12f, 1.04f, 1.0f},
                        .Pressed = {0.9f, 0.86f, 0.8f, 1.0f},
                        .Selected = {1.12f, 1.08f, 1.02f, 1.0f}},
    .HoverScale = 1.0f,
    .FocusRing = true,
};

constexpr std::string_view Instructions =
    "Click any slot to rebind (Keyboard or Mouse)  •  [ESC] cancels  •  Auto-swaps conflicts";
constexpr std::string_view Legend =
    "PAUSE / MENU:   [ESC] (always active)   •   PERF OVERLAY:   [F3]\n"
    "GAMEPAD:   Left Stick (Move)  •  RT/A (Basic)  •  B/LB (Dash)  •  X/Y/RB/LT (Q/W/E/R)";

// The heading and the action names share this cell, which keeps them on one left edge.
Place ActionCell() {
    return ActionColumn.Cell().WithOffsets({4, 0}, {0, 0});
}

} // namespace

// Rows appear in the order in which they are added here. `AddHeadings` also creates the status
// text, which `SetStatus` needs before any callback can use it.
KeybindSection::KeybindSection(SettingsPage& page, UiFactory& ui, SettingsEditor& editor, KeyListener& listener)
    : _page(page), _ui(ui), _editor(editor), _listener(listener),
      _labels(page.System().GetInput(), editor.Runtime().LinuxOsLayoutHint()) {
    page.AddRow(SectionRow{"KEYBOARD LAYOUT & PC KEYBINDINGS"});
    page.AddRow(KeyboardLayoutRow());
    AddHeadings();
    for (const GameActionId action : Keybinds::OrderedActions) {
        AddActionRow(action);
    }
    AddFooter();
}

DropdownRow KeybindSection::KeyboardLayoutRow() {
    // Names are built on each call, so the detected layout they mention is the one found at that
    // moment.
    const auto options = [this] {
        const KeyboardLayoutPreset detected = _labels.DetectNativeKeyboardLayout();
        std::vector<std::string> names;
        for (int mode = 0; mode <= LastLayoutMode; ++mode) {
            names.push_back(Layouts::GetDropdownOptionLabel(static_cast<KeyboardLayoutPreset>(mode), detected));
        }
        return names;
    };
    const auto choose = [this](SettingsData& data, int mode) {
        // Drops a waiting capture without its cancel message, since the status line is about to
        // name the layout.
        _listener.Abandon();
        // Must be stored before the message is built, as `ResolveEffectiveLayout` reads it from
        // the same data.
        data.KeyboardLayoutMode = mode;
        SetStatus(fmt::format("Active keyboard legends: {} (physical scancodes stay ergonomically aligned).",
                              Layouts::GetShortLayoutName(_labels.ResolveEffectiveLayout(data))),
                  UiTheme::ChampagneGold);
    };
    const auto selected = [](const SettingsData& data) {
        // A stored mode outside the list shows as the nearest end: -3 selects the first entry, and
        // one past the last preset selects the last.
        return std::clamp(data.KeyboardLayoutMode, 0, LastLayoutMode);
    };
    return {.Label = "Keyboard Layout", .Options = options, .Selected = selected, .Choose = choose};
}

void KeybindSection::AddHeadings() {
    // The line starts with the instructions and is overwritten by each later message. Markup is
    // off so that key names in the messages are shown as they are.
    _status = &_ui.CreateText(_page.AddShell("KeybindStatusRow", 32), "KeybindStatus", Place::Fill({4, 0}, {-4, 0}),
                              Instructions, 13, UiTheme::ParchmentMuted, TextAlign::Left)
                   .SetMarkup(false);

    UiNode& row = _page.AddRuledShell("KeybindColHeaders", 28);
    const auto addHeading = [&](std::string_view name, const Place& place, std::string_view text, TextAlign align) {
        _ui.CreateText(row, name, place, text, 12, UiTheme::ParchmentMuted, align, TextStyle::Bold).SetSpacing(1.6f);
    };
    addHeading("HdrAction", ActionCell(), "ACTION", TextAlign::Left);
    addHeading("HdrPrimary", PrimaryColumn.Cell(), "PRIMARY", TextAlign::Center);
    addHeading("HdrSecondary", SecondaryColumn.Cell(), "SECONDARY", TextAlign::Center);
}

void KeybindSection::AddActionRow(GameActionId action) {
    const std::string_view name = Keybinds::GetActionName(action);
    UiNode& row = _page.AddRuledShell(fmt::format("Keybind_{}", name), ActionRowHeight);
    _ui.CreateText(row, "ActionLbl", ActionCell(), Keybinds::GetActionDisplayName(action), 15.5f,
                   UiTheme::ParchmentIvory, TextAlign::Left)
        .SetAutoSize(11.5f, 15.5f);
    // The pills are small pairs of references, so the lambdas below can copy them and still reach
    // the same controls.
    const KeyPill primary = AddPill(row, action, Slot::Primary);
    const KeyPill secondary = AddPill(row, action, Slot::Secondary);
    // The click clears the binding first and moves the focus second, to the pill beside it in the
    // same row.
    UiButton& clear = _ui.CreateOrnateButton(row, fmt::format("Clr_{}", name), ClearColumn.Cell(0.16f), "X",
                                             ButtonStyle::Secondary, 12, [this, action, secondary] {
                                                 ClearSecondary(action);
                                                 // The button that had the focus has just gone.
                                                 secondary.Button.Focus();
                                             });

    // `clear` is itself a reference, so capturing it by reference binds to the button and not to a
    // local of this method. It stays usable for as long as the button exists.
    _page.AddRefresher([this, action, primary, secondary, &clear](const SettingsData& data) {
        const Persistence::KeybindEntry entry = Keybinds::GetEntry(data.Keybinds, action);
        // An empty slot holds the none token, which decides both the muted colour and whether
        // there is anything to clear.
        const bool hasSecondary = !Tokens::IsNone(entry.Secondary);
        ShowPill(primary, entry.Primary, UiTheme::ChampagneGold);
        ShowPill(secondary, entry.Secondary, hasSecondary ? UiTheme::ParchmentIvory : UiTheme::ParchmentMuted);
        // Hidden too while the secondary pill waits for a key, so that slot cannot be cleared in
        // the middle of its own capture.
        clear.SetActive(hasSecondary && _listener.Slot() != &secondary.Button);
    });
}

KeybindSection::KeyPill KeybindSection::AddPill(UiNode& row, GameActionId action, Slot slot) {
    const bool isPrimary = slot == Slot::Primary;
    // Created without a click handler, because the handler needs a reference to the button that
    // this call returns.
    UiButton& button =
        _ui.CreateCustomButton(row, fmt::format("{}_{}", isPrimary ? "Pri" : "Sec", Keybinds::GetActionName(action)),
                               (isPrimary ? PrimaryColumn : SecondaryColumn).Cell(0.14f), PillLook(_ui), PillFeel, {});
    button.SetOnClick([this, &button, action, slot] { BeginListening(button, action, slot); });
    // The dash stands only until the row's refresher first sets the text.
    return {button, _ui.CreateText(button, "KeyLbl", Place::Fill({6, 0}, {-6, 0}), "—", 13.5f, UiTheme::ChampagneGold,
                                   TextAlign::Center, TextStyle::Bold)
                        .SetSpacing(1.0f)
                        .SetAutoSize(9.5f, 13.5f)
                        .SetMarkup(false)};
}

void KeybindSection::AddFooter() {
    _ui.CreateOrnateButton(_page.AddShell("ResetKeybindsRow", 50), "ResetKeybindsBtn", ResetColumn.Cell(0.14f),
                           "RESET KEYBINDS TO DEFAULT", ButtonStyle::Secondary, 13.5f, [this] { ResetToDefaults(); });
    _ui.CreateText(_page.AddShell("ControlsLegend", 52), "LegendBody", Place::Inset(4), Legend, 13,
                   UiTheme::ParchmentMuted, TextAlign::TopLeft)
        .SetLineSpacing(4);
}

// A pill is known to be waiting by its address: the listener holds a pointer to the very button
// that was clicked. All other pills show the token they are given.
void KeybindSection::ShowPill(const KeyPill& pill, std::string_view token, Color color) const {
    const bool isListening = _listener.Slot() == &pill.Button;
    // Taken afresh from the look each time, so the listening tint is applied once and does not
    // build up over several refreshes.
    const Color restingTint = PillLook(_ui).Tint;
    pill.Label.SetText(isListening ? "PRESS KEY..." : KeyName(token));
    pill.Label.SetColor(isListening ? UiTheme::BronzeBright : color);
    pill.Button.SetColor(isListening ? restingTint * ListeningTint : restingTint);
}

void KeybindSection::BeginListening(UiButton& pill, GameActionId action, Slot slot) {
    // Runs after the listener has let go of the slot, so the refresh shows the pill with its key
    // again and not the prompt. It also refreshes after a refused key, which puts the old name
    // back.
    const auto bind = [this, action, slot](const std::string& token) {
        slot == Slot::Primary ? BindPrimary(action, token) : BindSecondary(action, token);
        _page.Refresh();
    };
    const auto giveUp = [this] {
        SetStatus("Rebind cancelled.", UiTheme::ParchmentMuted);
        _page.Refresh();
    };
    // The listener must hold the slot before the refresh, since `ShowPill` asks it which pill is
    // waiting.
    _listener.Listen(pill, {.OnCaptured = bind, .OnCancelled = giveUp});
    _page.Refresh();
    SetStatus(fmt::format("Press any Keyboard key or Mouse button for {} ({})  •  [ESC] to cancel",
                          Keybinds::GetActionDisplayName(action), slot == Slot::Primary ? "primary" : "secondary"),
              UiTheme::BronzeBright);
}

// Completes the editor's own list and returns a reference to it, so a rebind changes the edited
// settings in place. Nothing is committed here; that is left to the caller once the change has
// been accepted.
Persistence::KeybindList& KeybindSection::CompleteBindings() const {
    // An action missing from the list still holds its default key, and that key must still clash.
    Persistence::KeybindList& bindings = _editor.Values().Keybinds;
    bindings = Keybinds::EnsureComplete(bindings);
    return bindings;
}

void KeybindSection::BindPrimary(GameActionId action, const std::string& token) {
    Persistence::KeybindList& bindings = CompleteBindings();
    // The list is changed in place and the result says whether the key was accepted and which
    // other action was involved.
    const Persistence::RebindResult result = Keybinds::RebindPrimary(bindings, action, token);
    // A refused key leaves without a commit or a new message.
    if (!result.Accepted) {
        return;
    }
    _editor.Commit();
    std::string ending = ".";
    // The other action's key is read after the rebind, so the message names the key it holds now.
    // Binding one action to another's key could end in "Swapped with", that action's name and its
    // new key in brackets.
    if (const auto other = result.OtherAction) {
        ending = fmt::format("  •  Swapped with {} [{}]", Keybinds::GetActionDisplayName(*other),
                             KeyName(Keybinds::GetEntry(bindings, *other).Primary));
    }
    SetStatus(fmt::format("Bound {} to [{}]{}", Keybinds::GetActionDisplayName(action), KeyName(token), ending),
              UiTheme::ChampagneGold);
}

void KeybindSection::BindSecondary(GameActionId action, const std::string& token) {
    // Unlike a primary slot, a clash here can be refused, and the message then names the action
    // that holds the key if the result gives one.
    const Persistence::RebindResult result = Keybinds::RebindSecondary(CompleteBindings(), action, token);
    if (!result.Accepted) {
        SetStatus(fmt::format(
                      "[{}] is already primary for {} — rebind its primary slot or choose another key.", KeyName(token),
                      result.OtherAction ? Keybinds::GetActionDisplayName(*result.OtherAction) : "another action"),
                  RefusalColor);
        return;
    }
    _editor.Commit();
    SetStatus(fmt::format("Bound {} (secondary) to [{}].", Keybinds::GetActionDisplayName(action), KeyName(token)),
              UiTheme::ChampagneGold);
}

void KeybindSection::ClearSecondary(GameActionId action) {
    // Without this, a capture still waiting could bind a key just after the slot was emptied.
    _listener.Abandon();
    // Clearing is a rebind to the none token, so it works on the same completed list as the other
    // changes.
    Keybinds::RebindSecondary(CompleteBindings(), action, Tokens::None);
    _editor.Commit();
    SetStatus(fmt::format("Cleared secondary binding for {}.", Keybinds::GetActionDisplayName(action)),
              UiTheme::ParchmentMuted);
}

void KeybindSection::ResetToDefaults() {
    // Ends a waiting capture before the list is replaced, so its key cannot land in the fresh
    // defaults.
    _listener.Abandon();
    // Replaces the whole list, secondary keys included, and not just the entries that differ.
    _editor.Values().Keybinds = Keybinds::CreateDefaults();
    _editor.Commit();
    SetStatus("Keybindings reset to ergonomic defaults.", UiTheme::ChampagneGold);
}

std::string KeybindSection::KeyName(std::string_view token) const {
    // The name depends on the layout in the current settings, so it is worked out on each call and
    // not stored. A message already on the status line keeps the name it was built with.
    return _labels.FormatBindingToken(token, _editor.Values());
}

void KeybindSection::SetStatus(std::string_view message, Color color) {
    _status->SetText(message).SetColor(color);
}

} // namespace Tarnwick::UI
