#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Core {
struct AugmentDefinition;
}

namespace Tarnwick::UI {

/// One tall card of a hand: a button inside a frame that glows in the colour of the augment's rarity.
class AugmentCard : public UiImage {
public:
    /// `index` counts from the left, from 0.
    AugmentCard(const UiSeat& seat, UiFactory& ui, int index, OnClick onPick);

    UiButton& Button() const { return _button; }
    void Show(const Core::AugmentDefinition& augment, int ownedStacks);

private:
    void AddHeading(UiNode& inlay);
    void AddBody(UiNode& inlay);
    void ShowRarity(const Core::AugmentDefinition& augment);

    UiFactory& _ui;
    int _index;
    UiButton& _button;
    UiImage* _banner = nullptr;
    UiText* _rarity = nullptr;
    UiImage* _emblemSocket = nullptr;
    UiImage* _emblem = nullptr;
    UiText* _title = nullptr;
    UiText* _archetype = nullptr;
    UiText* _description = nullptr;
    UiText* _hint = nullptr;
};

} // namespace Tarnwick::UI
