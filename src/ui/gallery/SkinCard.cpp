/*
 * Draws one skin as a card that can be clicked. The constructor builds all the pieces once, with
 * empty texts, and `Show` then sets their colours, texts and visibility from the captions. The
 * card keeps neither captions nor focus, so its owner has to call `Show` again whenever either
 * changes.
 */
#include "ui/gallery/SkinCard.h"

#include "skins/SkinUiProfileSO.h"
#include "ui/gallery/GalleryWidgets.h"
#include "ui/gallery/SkinCaptions.h"

namespace Tarnwick::UI {
namespace {

constexpr float FocusedScale = 1.07f;
constexpr Color FocusedFrame{1.18f, 1.12f, 0.98f, 1.0f};
constexpr Color OwnedFrame{0.82f, 0.76f, 0.68f, 0.94f};
constexpr Color LockedFrame{0.55f, 0.5f, 0.5f, 0.85f};
constexpr Color LockedPortrait{0.42f, 0.39f, 0.48f, 1.0f};

UiImage& CreatePortrait(UiFactory& ui, UiNode& mask, const Core::Skins::CharacterSkinDefinitionSO& skin) {
    // Passing null as the fallback makes a null result mean that the skin has no thumbnail of its
    // own; the common portrait then takes its place.
    const Core::Skins::SpriteRef own = skin.UiProfile ? skin.UiProfile->ResolveThumbnail(nullptr) : nullptr;
    const Sprite& picture = own ? *own : ui[Art::PortraitZarn];
    const Vec2 size = picture.PixelSize();
    // A picture of 600 by 800 gives 0.75. The same ratio stands in when the height is 1 or less,
    // which also keeps a zero height out of the division.
    const float ratio = size.y > 1.0f ? size.x / size.y : 0.75f;
    return CreateImage(mask, "Portrait", Place::Fill().WithAspect(AspectMode::Cover, ratio), Icon(picture));
}

UiImage& CreateFrame(UiFactory& ui, UiNode& card) {
    const Sprite& frame = ui[Art::SkinsGalleryCardFrameSliced];
    UiImage& image = CreateImage(card, "OrnateCardFrame", Place::Fill(), Sliced(frame));
    // Without art the image is switched off but still exists, so `_frame` can be bound and `Show`
    // can colour it without a test.
    image.SetEnabled(static_cast<bool>(frame));
    return image;
}

} // namespace

// Members are initialised in the order in which the header declares them, so a parent must be
// declared before its children there: `_mask` first, `_namePlate` before `_name` and `_badge`, and
// `_badge` before `_badgeLabel`.
SkinCard::SkinCard(const UiSeat& seat, UiFactory& ui, const Core::Skins::CharacterSkinDefinitionSO& skin,
                   OnClick onClick)
    : UiButton(seat, Color{0.065f, 0.04f, 0.11f, 0.96f}),
      _mask(Add("PortraitMask", Place::Zone({0.045f, 0.045f}, {0.955f, 0.955f}))),
      _portrait(CreatePortrait(ui, _mask, skin)),
      _veil(CreateImage(_mask, "LockedDarkVeil", Place::Fill(), Flat({0.05f, 0.03f, 0.09f, 0.62f}))),
      _namePlate(CreateImage(_mask, "NamePlate", Place::Zone({0.04f, 0.115f}, {0.96f, 0.365f}),
                             Flat({0.045f, 0.024f, 0.082f, 0.92f}))),
      _name(ui.CreateText(_namePlate, "NameTxt", Place::Zone({0.08f, 0.48f}, {0.92f, 0.96f}), "", 12.5f,
                          UiTheme::ParchmentIvory, TextAlign::Center, TextStyle::Bold)),
      _badge(_namePlate.Add<UiImage>("BadgePill", Place::Zone({0.16f, 0.08f}, {0.84f, 0.44f}))),
      _badgeLabel(CreateGalleryLabel(ui, _badge, "BadgeTxt", "", 10.0f, UiTheme::BronzeBright)),
      _lock(CreateImage(_mask, "LockMedallion", Place::Zone({0.26f, 0.41f}, {0.74f, 0.87f}),
                        Icon(ui[Art::SkinsGalleryLockMedallion]))),
      _frame(CreateFrame(ui, *this)) {
    _mask.SetClipsChildren(true);
    _name.SetSpacing(0.5f).FitOneLine(8.0f, 13.0f).SetOverflow(TextOverflow::Truncate);
    _badgeLabel.SetSpacing(1.0f).FitOneLine(7.5f, 10.5f);
    SetNavigation(NavigationMode::None);
    ui.WireButton(*this, {.Tints = std::nullopt}, std::move(onClick));
}

// Focus changes the scale, the frame and the name's colour, while ownership alone decides the
// portrait, the veil and the lock. A locked card in focus thus grows to 1.07 with a bright frame
// but stays dim inside. Each property is set in both cases, so a card returns to rest when the
// focus leaves it.
void SkinCard::Show(const SkinCaptions& captions, bool focused) {
    const bool owned = captions.IsOwned;
    const Color restingFrame = owned ? OwnedFrame : LockedFrame;
    const Color restingName = owned ? UiTheme::ParchmentIvory : UiTheme::ParchmentMuted;

    SetScale(focused ? FocusedScale : 1.0f);
    _frame.SetColor(focused ? FocusedFrame : restingFrame);
    _portrait.SetColor(owned ? Colors::White : LockedPortrait);
    _veil.SetActive(!owned);
    _lock.SetActive(!owned);
    _name.SetText(captions.Title).SetColor(focused ? UiTheme::BronzeBright : restingName);
    ShowBadge(_badge, _badgeLabel, captions.CardBadge);
}

} // namespace Tarnwick::UI
