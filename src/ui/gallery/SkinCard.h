#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Core::Skins {
struct CharacterSkinDefinitionSO;
}

namespace Tarnwick::UI {

struct SkinCaptions;

/// One skin in the gallery's carousel. It is for the pointer: the keyboard and the gamepad browse without it.
class SkinCard : public UiButton {
public:
    SkinCard(const UiSeat& seat, UiFactory& ui, const Core::Skins::CharacterSkinDefinitionSO& skin, OnClick onClick);

    void Show(const SkinCaptions& captions, bool focused);

private:
    UiNode& _mask;
    UiImage& _portrait;
    UiImage& _veil;
    UiImage& _namePlate;
    UiText& _name;
    UiImage& _badge;
    UiText& _badgeLabel;
    UiImage& _lock;
    UiImage& _frame;
};

} // namespace Tarnwick::UI
