#pragma once

#include "ui/hud/AbilitySockets.h"
#include "ui/hud/HudKeyLabels.h"
#include "ui/hud/HudMotion.h"

#include <vector>

namespace Tarnwick::UI {

class ChampionBars;
class ItemRack;

/// The centrepiece of the desktop layout: statistics, portrait, abilities, bars and items, laid on one painting.
class ChampionConsole : public UiNode {
public:
    ChampionConsole(const UiSeat& seat, UiFactory& ui);

    void SetKeyLabels(const HudKeyLabels& labels);
    void Refresh(const HudFrame& frame, const HudMotion& motion);

private:
    void AddStatWing(UiFactory& ui);
    void AddAbilityDeck(UiFactory& ui);

    Readout<int> _level;
    std::vector<Readout<float>> _stats;
    std::array<SpellSocket*, DashSlot + 1> _spells{};
    PotionSocket* _potion = nullptr;
    ChampionBars* _bars = nullptr;
    ItemRack* _items = nullptr;
};

} // namespace Tarnwick::UI
