#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

struct PauseActions {
    OnClick OnResume{};
    OnClick OnOpenSettings{};
    OnClick OnRestart{};
    OnClick OnMainMenu{};
    OnClick OnContinueEndless{};
};

struct RunSummary {
    /// Wave 20 was cleared, and the run may go on; otherwise the champion has died.
    bool VictoryMilestone = false;
    int Wave = 0;
    int Kills = 0;
    float DurationSeconds = 0.0f;
    int Level = 1;
    int ItemCount = 0;
};

/// The pause panel and the end-of-run summary: two modals, to be stretched over the canvas, which start hidden.
/// Their buttons only call back; none closes anything by itself.
class PauseAndSummaryUI : public UiNode {
public:
    PauseAndSummaryUI(const UiSeat& seat, UiFactory& ui, const PauseActions& actions);

    bool IsPauseOpen() const { return _pauseRoot.IsActive(); }
    bool IsSummaryOpen() const { return _summaryRoot.IsActive(); }

    void SetPauseVisible(bool visible);
    /// For a screen opened from the pause panel, which shows through that screen's glass: the panel stays open and
    /// keeps the world dimmed, but its box and buttons are neither drawn nor reached until it is uncovered.
    void SetPauseCovered(bool covered);
    void ShowSummary(const RunSummary& summary);
    void HideSummary() { _summaryRoot.SetActive(false); }

private:
    void BuildPausePanel(UiFactory& ui, const PauseActions& actions);
    void BuildSummary(UiFactory& ui, const PauseActions& actions);
    void Present(UiNode& modal, UiButton& focus);

    UiImage& _pauseRoot;
    UiImage& _summaryRoot;
    UiNode* _pauseBox = nullptr;
    UiButton* _resumeButton = nullptr;
    UiText* _summaryTitle = nullptr;
    UiText* _summaryBody = nullptr;
    UiButton* _continueEndlessButton = nullptr;
    UiButton* _playAgainButton = nullptr;
    UiButton* _summaryMenuButton = nullptr;
};

} // namespace Tarnwick::UI
