/*
 * Builds one augment card and fills it with whichever augment is on offer. The constructor creates
 * the nodes once, with empty texts, and keeps pointers to those that vary. `Show` then rewrites
 * their texts, and `ShowRarity` their colours and emblem, so a card can be used again for hand
 * after hand with nothing left of the last one. Where a piece of art is missing, flat colours
 * stand in for it.
 */
#include "ui/screens/AugmentCard.h"

#include "core/ArtBible.h"
#include "core/rewards/AugmentCatalog.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

struct RarityLook {
    std::string_view Name;
    Color Tint;
    float GlowAlpha;
    /// How far the art of the banner and of the socket is tinted.
    float BannerTint;
    float SocketTint;
};

// Whatever is neither Epic nor Rare gets the Common look. The looks are static, so the returned
// reference stays valid after the call.
const RarityLook& LookOf(Core::AugmentRarity rarity) {
    static constexpr RarityLook Common{"COMMON RELIC", Core::ArtBible::RarityCommon, 0.62f, 0.2f, 0.16f};
    static constexpr RarityLook Rare{"RARE RELIC", Core::ArtBible::RarityRare, 0.62f, 0.2f, 0.16f};
    static constexpr RarityLook Epic{"EPIC KEYSTONE", Core::ArtBible::RarityEpic, 0.8f, 0.34f, 0.35f};
    return rarity == Core::AugmentRarity::Epic ? Epic : (rarity == Core::AugmentRarity::Rare ? Rare : Common);
}

/// A row across the top of the inlay, between two depths.
Place Row(float top, float bottom) {
    // Depths are counted downwards but offsets upwards, so both change sign: `Row(158, 200)` spans
    // the offsets -200 to -158 from the top, with 16 units free at each side.
    return Place::Zone({0, 1}, {1, 1}, {16, -bottom}, {-16, -top});
}

} // namespace

// The button lies 5 units inside the card's own image, whose rim stays visible around it as the
// glow. `onPick` belongs to the button, so a click on the rim does not pick.
AugmentCard::AugmentCard(const UiSeat& seat, UiFactory& ui, int index, OnClick onPick)
    : UiImage(seat), _ui(ui), _index(index),
      _button(ui.CreateOrnateButton(*this, fmt::format("CardBtn_{}", index), Place::Inset(5.0f), "",
                                    ButtonStyle::Secondary, 20, std::move(onPick))) {
    const Sprite& window = ui[Art::FrameWindowOrnateSliced];
    if (window) {
        Sliced(window).ApplyTo(*this);
        Sliced(window).ApplyTo(_button);
    }
    // With the window art the inlay is fully transparent and serves only to hold the content.
    // Without it, the inlay is the dark ground that the texts are read against.
    UiNode& inlay = CreateImage(_button, "CardInlay", Place::Inset(26.0f),
                                Flat(UiTheme::ZarnPlumDark.WithAlpha(window ? 0.0f : 0.88f)));
    AddHeading(inlay);
    AddBody(inlay);
}

// Depths below the inlay's top: the banner takes 8 to 52, the socket 92 units from 62 on, the
// title 158 to 200 and the tag 200 to 224. `AddBody` goes on with the divider at 231, so a taller
// row here means moving those below it.
void AugmentCard::AddHeading(UiNode& inlay) {
    _banner =
        &_ui.CreateBannerPlaque(inlay, "RarityBanner", Place::Zone({0.16f, 1}, {0.84f, 1}, {0, -52}, {0, -8}), 44);
    _rarity = &_ui.CreateText(*_banner, "Rarity", Place::Fill({28, 2}, {-28, -2}), "", 15, Colors::White,
                              TextAlign::Center, TextStyle::Bold)
                   .SetSpacing(3.0f)
                   .FitOneLine(11, 15);
    _emblemSocket =
        &CreateOrnatePanel(inlay, "EmblemSocket", Place::Pin({0.5f, 1}, {0, -62}, {92, 92}), _ui[Art::FrameSocketItem]);
    // The socket lies over the button and would otherwise catch the pointer meant for it.
    _emblemSocket->SetHitTarget(false);
    _emblem = &_emblemSocket->Add<UiImage>("EmblemIcon", Place::Zone({0.1f, 0.1f}, {0.9f, 0.9f}));
    _title = &_ui.CreateText(inlay, "Title", Row(158, 200), "", 25, UiTheme::BronzeBright, TextAlign::Center,
                             TextStyle::GoldHeader)
                  .SetAutoSize(18, 25)
                  .SetMarkup(false);
    _archetype = &_ui.CreateText(inlay, "ArchetypeTag", Row(200, 224), "", 13.5f, UiTheme::ChampagneGold,
                                 TextAlign::Center, TextStyle::Bold)
                      .SetSpacing(1.6f)
                      .SetWrap(false);
}

void AugmentCard::AddBody(UiNode& inlay) {
    CreateDivider(inlay, "CardDiv", Place::Zone({0.16f, 1}, {0.84f, 1}, {0, -234}, {0, -231}));
    _description = &_ui.CreateText(inlay, "Desc", Place::Fill({20, 74}, {-20, -244}), "", 19, UiTheme::ParchmentIvory)
                        .SetLineSpacing(4.5f)
                        .SetAutoSize(14, 19.5f)
                        .SetMarkup(false);
    UiImage& plaque = CreateOrnatePanel(inlay, "HintPlaque", Place::Zone({0.16f, 0}, {0.84f, 0}, {0, 14}, {0, 56}),
                                        _ui[Art::FrameButtonSecondary]);
    plaque.SetHitTarget(false);
    _hint = &_ui.CreateText(plaque, "Hint", Place::Fill(), "", 17, UiTheme::ChampagneGold, TextAlign::Center,
                            TextStyle::Bold)
                 .SetSpacing(2.4f);
}

void AugmentCard::Show(const Core::AugmentDefinition& augment, int ownedStacks) {
    ShowRarity(augment);
    // The rank is the one this pick would give: with 2 owned of at most 5 the card says RANK 3/5.
    // An augment that cannot stack is labelled KEYSTONE, whatever its rarity.
    const std::string rank =
        augment.MaxStacks > 1 ? fmt::format("RANK {}/{}", ownedStacks + 1, augment.MaxStacks) : "KEYSTONE";
    _archetype->SetText(fmt::format("{}  •  {}", augment.ArchetypeLabel(), rank));
    _title->SetText(augment.Title);
    _description->SetText(augment.Description);
    // The index counts from 0 and the keys from 1, so the first card asks for [1]. This has to
    // agree with the order of `PickKeys` in the selection screen.
    _hint->SetText(_ui.IsMobileLayout() ? "TAP TO SELECT" : fmt::format("PRESS [{}]", _index + 1));
}

void AugmentCard::ShowRarity(const Core::AugmentDefinition& augment) {
    const RarityLook& look = LookOf(augment.Rarity);
    SetColor(look.Tint.WithAlpha(GetSprite() ? look.GlowAlpha : 0.88f));
    // A sprite's colour multiplies its art, so white leaves it as drawn and a mix of 0.2 towards a
    // tint part of 0.5 gives 0.9. With no art there is nothing to multiply, and the tint itself is
    // darkened into a ground for the text.
    _banner->SetColor(_banner->GetSprite() ? Lerp(Colors::White, look.Tint, look.BannerTint)
                                           : look.Tint * Color{0.3f, 0.25f, 0.36f, 0.94f});
    _rarity->SetText(look.Name).SetColor(Lerp(look.Tint, UiTheme::ParchmentIvory, 0.35f));
    _emblemSocket->SetColor(Lerp(Colors::White, look.Tint, look.SocketTint));
    Icon(_ui.Theme().GetAugmentEmblem(augment.Archetype, augment.Rarity)).Or(Flat(look.Tint)).ApplyTo(*_emblem);
    _archetype->SetColor(Lerp(UiTheme::ChampagneGold, look.Tint, 0.28f));
}

} // namespace Tarnwick::UI
