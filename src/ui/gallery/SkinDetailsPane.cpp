/*
 * Fills the pane beside the preview with the focused skin's title, badge, flavour and requirement,
 * and with the equip and recall buttons. The constructor builds the widgets once in three steps
 * and stores pointers to those that change; `Show` then writes a new set of captions into them.
 * The pane decides nothing about access: it follows `IsOwned` and `CanEquip`, and hands clicks to
 * the two callbacks that it was given.
 */
#include "ui/gallery/SkinDetailsPane.h"

#include "ui/gallery/GalleryWidgets.h"
#include "ui/gallery/SkinCaptions.h"

namespace Tarnwick::UI {
namespace {

constexpr float ButtonHoverScale = 1.035f;
// The equip button makes no click of its own, because `SkinsGalleryUI` answers each press with
// either the equip or the refusal sound.
constexpr UiSound Silent{0.0f};
constexpr Color IdleEquipTint{0.65f, 0.62f, 0.68f, 0.85f};

/// A band across the pane, inside its margins.
Place Band(float minY, float maxY) {
    return Place::Zone({0.07f, minY}, {0.93f, maxY});
}

} // namespace

SkinDetailsPane::SkinDetailsPane(const UiSeat& seat, UiFactory& ui, OnClick onEquip, OnClick onRecall)
    : UiImage(seat), _ui(ui) {
    Sliced(ui[Art::FrameSettingsGlassPaneSliced], Colors::White.WithAlpha(0.94f))
        .Or(Flat(UiTheme::ZarnPlumDark.WithAlpha(0.9f), GoldBorder))
        .ApplyTo(*this);
    BuildDescription();
    BuildRequirementBox();
    BuildButtons(std::move(onEquip), std::move(onRecall));
}

void SkinDetailsPane::Show(const SkinCaptions& captions) {
    _title->SetText(captions.Title);
    ShowBadge(*_badge, *_badgeLabel, captions.StatusBadge);
    _flavor->SetText(captions.Flavor);
    ShowRequirement(captions);
    ConfigureEquipButton(captions.EquipLabel, captions.CanEquip);
    // A skin that is not owned has no recall button; `TryPreviewRecall` refuses a locked skin as
    // well.
    _recall->SetActive(captions.IsOwned);
}

void SkinDetailsPane::BuildDescription() {
    _title = &_ui.CreateText(*this, "SkinTitle", Band(0.8f, 0.93f), "CLASSIC ZARN", 30.0f, UiTheme::BronzeBright,
                             TextAlign::Left, TextStyle::GoldHeader);
    _title->SetSpacing(3.2f).SetAutoSize(18.0f, 32.0f);

    _badge = &CreateImage(*this, "StatusBadge", Place::Zone({0.07f, 0.715f}, {0.68f, 0.785f}),
                          Flat({0.18f, 0.14f, 0.08f, 0.9f}, GoldBorder));
    _badgeLabel = &CreateGalleryLabel(_ui, *_badge, "StatusBadgeTxt", "EQUIPPED", 14.0f, UiTheme::BronzeBright);
    _badgeLabel->SetSpacing(2.6f);
    // The band itself has no height, as both its edges lie at 0.675. The offsets of -0.75 and 0.75
    // give the line its thickness of 1.5.
    CreateDiamondHairline(*this, "DetailsDivider", Band(0.675f, 0.675f).WithOffsets({0.0f, -0.75f}, {0.0f, 0.75f}),
                          0.5f);

    _flavor = &_ui.CreateText(*this, "FlavorText", Band(0.485f, 0.65f), "", 16.0f, UiTheme::ParchmentIvory,
                              TextAlign::TopLeft);
    _flavor->SetLineSpacing(4.5f).SetAutoSize(12.5f, 16.5f);
}

void SkinDetailsPane::BuildRequirementBox() {
    UiImage& box =
        CreateImage(*this, "RequirementBox", Band(0.255f, 0.455f), Flat({0.045f, 0.025f, 0.078f, 0.84f}, GoldBorder));
    _lock = &CreateImage(box, "DetailsLockMedallion", Place::Zone({0.04f, 0.18f}, {0.2f, 0.82f}),
                         Icon(_ui[Art::SkinsGalleryLockMedallion]));
    // Left without a place here, since `ShowRequirement` gives it one that depends on ownership.
    _requirement = &_ui.CreateText(box, "RequirementText", {}, "", 16.0f, UiTheme::ChampagneGold,
                                   TextAlign::MidlineLeft, TextStyle::Bold);
    _requirement->SetAutoSize(12.0f, 16.5f);
    _progress = &_ui.CreateText(box, "ProgressText", Place::Zone({0.22f, 0.1f}, {0.95f, 0.46f}), "", 14.0f,
                                UiTheme::ParchmentMuted, TextAlign::MidlineLeft);
    _progress->SetAutoSize(11.5f, 14.5f);
}

void SkinDetailsPane::BuildButtons(OnClick onEquip, OnClick onRecall) {
    _equip = &CreateGalleryButton(_ui, *this, "SkinEquipBtn", Place::Zone({0.07f, 0.065f}, {0.6f, 0.195f}), Silent,
                                  ButtonHoverScale, std::move(onEquip));
    // Has to exist before `ConfigureEquipButton` runs below, because that method writes to the
    // label as well as to the button.
    _equipLabel = &CreateGalleryLabel(_ui, *_equip, "EquipLbl", "", 20.0f, UiTheme::ParchmentIvory);
    _equipLabel->SetSpacing(3.5f).SetAutoSize(13.0f, 21.0f);
    ConfigureEquipButton("EQUIP", true);

    _recall = &CreateGalleryButton(_ui, *this, "SkinRecallPreviewBtn", Place::Zone({0.63f, 0.065f}, {0.93f, 0.195f}),
                                   {0.7f, 0.04f}, ButtonHoverScale, std::move(onRecall));
    CreateGalleryLabel(_ui, *_recall, "RecallLbl", "RECALL", 15.0f, UiTheme::ChampagneGold)
        .SetSpacing(2.4f)
        .SetAutoSize(11.0f, 16.0f);
}

void SkinDetailsPane::ShowRequirement(const SkinCaptions& captions) {
    _lock->SetActive(!captions.IsOwned);
    // Without the lock and the progress line, an owned skin's text may start at 0.06 and reach
    // down to 0.15. A locked skin's text starts at 0.22, clear of the medallion that ends at 0.2,
    // and stops at 0.46, where the progress line begins. Captions that are owned must therefore
    // leave `Progress` empty, or the two texts would overlap.
    _requirement->SetPlace(Place::Zone(captions.IsOwned ? Vec2(0.06f, 0.15f) : Vec2(0.22f, 0.46f), {0.95f, 0.88f}));
    _requirement->SetText(captions.Requirement).SetColor(captions.RequirementColor);
    _progress->SetText(captions.Progress).SetActive(!captions.Progress.empty());
}

// Sets the sprite, the tint, the label and the interactivity together, so that the look cannot
// drift from what the button does. The label still tells why an idle button is idle: "EQUIPPED",
// "LOCKED" or "UNAVAILABLE".
void SkinDetailsPane::ConfigureEquipButton(std::string_view label, bool canEquip) {
    _equip->SetInteractable(canEquip);
    _equip->SetSprite(_ui[canEquip ? Art::ButtonGoldActionApplySliced : Art::ButtonDarkActionCancelSliced]);
    _equip->SetMode(ImageMode::Sliced);
    _equip->SetColor(canEquip ? Colors::White : IdleEquipTint);
    _equipLabel->SetText(label).SetColor(canEquip ? UiTheme::ParchmentIvory : UiTheme::ParchmentMuted);
}

} // namespace Tarnwick::UI
