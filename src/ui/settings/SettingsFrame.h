#pragma once

#include "ui/settings/SettingsTabs.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

class ChamferedActionButton;

struct SettingsFrameActions {
    Callback<void(int index)> OnTab{};
    OnClick OnRestoreDefaults{};
    OnClick OnApply{};
    OnClick OnCancel{};
};

/// All that surrounds the pages: the arch with its rail of tabs, the title, the glass pane and the buttons. It follows
/// the size of the screen.
class SettingsFrame : public UiNode {
public:
    SettingsFrame(const UiSeat& seat, UiFactory& ui, std::span<const SettingsTab> tabs, ArchVisuals visuals,
                  SettingsFrameActions actions);

    UiNode& GlassPane() const { return *_glassPane; }
    void ShowActiveTab(std::size_t index);

private:
    struct Metrics;
    struct RailTab {
        MenuRow& Row;
        UiImage& Ribbon;
    };

    static const Metrics& MetricsOf(const UiFactory& ui);
    void AddRailTab(UiNode& archFrame, const SettingsTab& tab);
    void AddRestoreDefaultsPill(UiNode& archFrame);
    void AddPane(UiNode& safeArea);
    void AddActionButtons(UiNode& safeArea);
    void LayOut(float archWidth, Vec2 screen);
    void LayOutActionButtons(const Rect& pane, float archWidth, float scale);

    UiFactory& _ui;
    const Metrics& _metrics;
    SettingsFrameActions _actions;
    std::vector<RailTab> _rail;
    UiText* _restoreLabel = nullptr;
    UiText* _title = nullptr;
    UiNode* _titleRule = nullptr;
    UiNode* _glassPane = nullptr;
    ChamferedActionButton* _apply = nullptr;
    ChamferedActionButton* _cancel = nullptr;
    /// Null in the mobile layout.
    UiText* _gamepadHint = nullptr;
};

} // namespace Tarnwick::UI
