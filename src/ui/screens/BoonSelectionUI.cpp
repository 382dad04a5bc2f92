/*
 * Offers a hand of augments and reports the one that is picked. The constructor makes all the
 * cards once; `Show` stores the choices and the callback, fills as many cards as it needs and
 * takes the focus. Clicks on a card and the digit keys read in `Update` both end in `Pick`, which
 * closes the screen before it calls back.
 */
#include "ui/screens/BoonSelectionUI.h"

#include "engine/canvas/UiSystem.h"
#include "engine/platform/Input.h"
#include "ui/screens/AugmentCard.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

constexpr std::array<Engine::Key, BoonSelectionUI::MaxCards> PickKeys{Engine::Key::Digit1, Engine::Key::Digit2,
                                                                      Engine::Key::Digit3};
constexpr Vec2 CardSize{408.0f, 542.0f};
// From centre to centre: cards 408 wide leave a gap of 40.
constexpr float CardPitch = 448.0f;
constexpr float CardCenterY = -39.0f;

} // namespace

BoonSelectionUI::BoonSelectionUI(const UiSeat& seat, UiFactory& ui) : UiImage(seat, UiTheme::ObsidianScrim), _ui(ui) {
    SetHitTarget(true);
    SetModal(true);

    UiNode& plaque = ui.CreateBannerPlaque(*this, "HeaderPlaque", Place::Pin({0.5f, 1}, {0, -34}, {660, 90}), 90);
    ui.CreateText(plaque, "Header", Place::Fill({56, 6}, {-56, -6}), "SHADOW AUGMENT", 38, UiTheme::BronzeBright,
                  TextAlign::Center, TextStyle::GoldHeader)
        .SetWrap(false);
    CreateDiamondHairline(*this, "BoonHeaderDiv", Place::Zone({0.32f, 1}, {0.68f, 1}, {0, -138}, {0, -136.5f}), 0.5f);
    _subtitle = &ui.CreateText(*this, "Sub", Place::Fill({0, 0}, {0, -148}), "", 18.5f, UiTheme::ParchmentIvory,
                               TextAlign::Top, TextStyle::Bold)
                     .SetSpacing(2.0f)
                     .SetWrap(false);

    for (int index = 0; index < std::ssize(_cards); ++index) {
        // Centres at -448, 0 and 448. Subtracting 1 fits a row of three, so it has to change along
        // with `MaxCards`.
        const Vec2 center{static_cast<float>(index - 1) * CardPitch, CardCenterY};
        _cards[index] = &Add<AugmentCard>(fmt::format("CardGlow_{}", index), Place::At({0.5f, 0.5f}, center, CardSize),
                                          ui, index, [this, index] { Pick(index); });
    }
    Hide();
}

void BoonSelectionUI::Show(std::span<const Core::AugmentDefinition* const> choices, OnChosen onChosen,
                           const StackQuery& getCurrentStacks) {
    choices = choices.first(std::min(choices.size(), MaxCards));
    // Only the pointers are copied. The caller's span may go once this returns, but the
    // definitions have to live until the pick.
    _choices.assign(choices.begin(), choices.end());
    _onChosen = std::move(onChosen);
    _subtitle->SetText(_ui.IsMobileLayout() ? "TAP A RELIC TO CLAIM ITS SHADOW POWER"
                                            : "CHOOSE YOUR RELIC  •  CLICK, GAMEPAD, OR PRESS [1]  [2]  [3]");

    std::vector<UiControl*> buttons;
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        AugmentCard& card = *_cards[index];
        card.SetActive(index < _choices.size());
        if (card.IsActive()) {
            card.Show(*_choices[index], getCurrentStacks(_choices[index]->Id));
            buttons.push_back(&card.Button());
        }
    }
    // Only the cards on show are linked, so the focus cannot move to a hidden one.
    WireHorizontalNavigation(buttons);
    MoveToFront();
    SetActive(true);
    if (!buttons.empty()) {
        // The focus starts on the second card, the middle one of three, or on the first when it is
        // alone. An empty hand has nothing to focus.
        SelectFirstInteractable(*buttons[buttons.size() > 1 ? 1 : 0]);
    }

    // A key that went down in this frame was meant for the fight, or for the hand before.
    for (const Engine::Key key : PickKeys) {
        System().GetInput().Consume(key);
    }
}

void BoonSelectionUI::Pick(int index) {
    // The range is that of the hand, not of the cards: with two choices, key 3 asks for index 2
    // and is ignored. The open test turns away a second pick after the first has closed the
    // screen.
    if (IsOpen() && index >= 0 && index < std::ssize(_choices)) {
        Hide();
        _onChosen(*_choices[index]);
    }
}

void BoonSelectionUI::Update(const UiTime&) {
    // This runs after the champion's step, which has therefore met the same key while still paused.
    for (int index = 0; index < std::ssize(PickKeys); ++index) {
        if (System().GetInput().WasPressed(PickKeys[index])) {
            Pick(index);
            // At most one pick a frame, the lowest digit first. The callback may already have put
            // up another hand, which a second key must not answer.
            return;
        }
    }
}

} // namespace Tarnwick::UI
