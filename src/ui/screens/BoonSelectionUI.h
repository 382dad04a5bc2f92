#pragma once

#include "core/rewards/AugmentCatalog.h"
#include "ui/toolkit/UiFactory.h"

#include <array>
#include <span>
#include <vector>

namespace Tarnwick::UI {

class AugmentCard;

/// The modal that offers a hand of up to three augments, to be stretched over the canvas. It starts hidden.
class BoonSelectionUI : public UiImage {
public:
    using OnChosen = Callback<void(const Core::AugmentDefinition&)>;
    /// How many of an augment are owned, by its id.
    using StackQuery = Callback<int(std::string_view)>;

    static constexpr std::size_t MaxCards = 3;

    BoonSelectionUI(const UiSeat& seat, UiFactory& ui);

    bool IsOpen() const { return IsActive(); }
    /// `onChosen` runs once the screen has closed, so it may show the next hand.
    void Show(std::span<const Core::AugmentDefinition* const> choices, OnChosen onChosen,
              const StackQuery& getCurrentStacks = {});
    /// Closes without a choice.
    void Hide() { SetActive(false); }
    /// Does nothing for a card that is not on show.
    void Pick(int index);

    void Update(const UiTime&) override;

private:
    UiFactory& _ui;
    UiText* _subtitle;
    std::array<AugmentCard*, MaxCards> _cards{};
    std::vector<const Core::AugmentDefinition*> _choices;
    OnChosen _onChosen;
};

} // namespace Tarnwick::UI
