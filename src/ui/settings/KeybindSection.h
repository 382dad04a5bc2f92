/*
 * Declares the keybinding part of a settings page, which adds its rows on construction and then
 * works through callbacks. Those callbacks hold a pointer to the section, so it has to stay at one
 * address and live as long as the rows can call it.
 */
#pragma once

#include "player/input/KeyLabels.h"
#include "ui/settings/SettingsPage.h"

namespace Tarnwick::UI {

class KeyListener;

/// The lower part of the controls page: the keyboard layout, two slots for each action, and a line that says what
/// came of the last change.
class KeybindSection {
public:
    KeybindSection(SettingsPage& page, UiFactory& ui, SettingsEditor& editor, KeyListener& listener);
    KeybindSection(const KeybindSection&) = delete;
    KeybindSection& operator=(const KeybindSection&) = delete;

private:
    using GameActionId = Persistence::GameActionId;
    enum class Slot { Primary, Secondary };

    // Copies refer to the same two controls, which the page's nodes own.
    struct KeyPill {
        UiButton& Button;
        UiText& Label;
    };

    DropdownRow KeyboardLayoutRow();
    void AddHeadings();
    void AddActionRow(GameActionId action);
    KeyPill AddPill(UiNode& row, GameActionId action, Slot slot);
    void AddFooter();
    void ShowPill(const KeyPill& pill, std::string_view token, Color color) const;

    void BeginListening(UiButton& pill, GameActionId action, Slot slot);
    // Const only for the section itself: `_editor` is a reference, so the list that comes back can
    // be changed.
    Persistence::KeybindList& CompleteBindings() const;
    void BindPrimary(GameActionId action, const std::string& token);
    void BindSecondary(GameActionId action, const std::string& token);
    void ClearSecondary(GameActionId action);
    void ResetToDefaults();

    std::string KeyName(std::string_view token) const;
    void SetStatus(std::string_view message, Color color);

    SettingsPage& _page;
    UiFactory& _ui;
    SettingsEditor& _editor;
    KeyListener& _listener;
    Player::KeyLabels _labels;
    // Null until `AddHeadings` has run.
    UiText* _status = nullptr;
};

} // namespace Tarnwick::UI
