/*
 * Declares the pane that describes the focused skin and carries its buttons. Captions go in
 * through `Show`, and the text getters read them back from the labels.
 */
#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

struct SkinCaptions;

/// What the gallery says of the focused skin, with the buttons that act on it.
class SkinDetailsPane : public UiImage {
public:
    SkinDetailsPane(const UiSeat& seat, UiFactory& ui, OnClick onEquip, OnClick onRecall);

    void Show(const SkinCaptions& captions);

    UiButton& EquipButton() const { return *_equip; }
    UiButton& RecallButton() const { return *_recall; }
    const std::string& StatusText() const { return _badgeLabel->GetText(); }
    const std::string& RequirementText() const { return _requirement->GetText(); }
    // Empty when the skin has no progress line; the label is then hidden too.
    const std::string& ProgressText() const { return _progress->GetText(); }

private:
    void BuildDescription();
    void BuildRequirementBox();
    void BuildButtons(OnClick onEquip, OnClick onRecall);
    void ShowRequirement(const SkinCaptions& captions);
    void ConfigureEquipButton(std::string_view label, bool canEquip);

    UiFactory& _ui;
    // These start as null because the Build methods fill them in from the constructor's body. From
    // then on they stay set, so `Show` and the getters use them without a test.
    UiText* _title = nullptr;
    UiImage* _badge = nullptr;
    UiText* _badgeLabel = nullptr;
    UiText* _flavor = nullptr;
    UiImage* _lock = nullptr;
    UiText* _requirement = nullptr;
    UiText* _progress = nullptr;
    UiButton* _equip = nullptr;
    UiText* _equipLabel = nullptr;
    UiButton* _recall = nullptr;
};

} // namespace Tarnwick::UI
