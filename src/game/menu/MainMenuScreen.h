#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Persistence {
struct PlayerStatsData;
}

namespace Tarnwick::Game {

struct MainMenuActions {
    UI::OnClick Play;
    UI::OnClick OpenSkins;
    UI::OnClick OpenSettings;
    /// Empty where programs are not quit from inside. The touch layout never offers it.
    UI::OnClick Quit{};
};

/// The arch, and the column of choices that is laid into it. It follows the layout profile by itself.
class MainMenuScreen : public UI::UiNode {
public:
    MainMenuScreen(const UI::UiSeat& seat, UI::UiFactory& ui, const Persistence::PlayerStatsData& stats,
                   const MainMenuActions& actions);

    /// Everything but the arch, which the settings are shown in.
    void SetContentVisible(bool visible);
    bool IsContentVisible() const { return _content.IsShown(); }

    /// These do nothing while the content is hidden.
    void FocusPlay() const { UI::SelectFirstInteractable(*_play); }
    void FocusSkins() const { UI::SelectFirstInteractable(*_rows[SkinsRow]); }
    void FocusSettings() const { UI::SelectFirstInteractable(*_rows[SettingsRow]); }

    void Update(const UI::UiTime& time) override;

private:
    enum Row : std::size_t { SkinsRow, SettingsRow, QuitRow, RowCount };

    void BuildTitle();
    void BuildPlayRibbon(const UI::OnClick& onPlay);
    UI::MenuRow& BuildRow(std::string_view label, const UI::Sprite& icon, const UI::OnClick& onClick);
    void BuildRecordStrip(const Persistence::PlayerStatsData& stats);
    void BuildGear(const UI::OnClick& onClick);
    void BuildFooter();
    void ApplyResponsiveLayout();
    /// The arch grows with the canvas's height, and the lettering with it.
    void ScaleLettering();

    UI::UiFactory& _ui;
    UI::UiArchBackdropFitter& _arch;
    UI::UiNode& _content;
    UI::UiNode& _safeArea;
    UI::SizeWatch _size;
    bool _canQuit;
    UI::UiText* _title = nullptr;
    UI::UiButton* _play = nullptr;
    UI::UiText* _playLabel = nullptr;
    std::array<UI::MenuRow*, RowCount> _rows{};
    UI::UiText* _record = nullptr;
    UI::UiText* _footer = nullptr;
    bool _builtForMobile = false;
};

} // namespace Tarnwick::Game
