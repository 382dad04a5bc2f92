/*
 * Sets the links that directional focus follows between controls, and asks the UI system to focus
 * the first usable one. Both public wiring functions share `Wire` and differ only in the pair of
 * directions they pass.
 */
#include "ui/toolkit/Navigation.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::UI {

namespace {

void Wire(std::vector<UiControl*> items, bool wrap, NavDirection back, NavDirection forward) {
    // The list is taken by value, so dropping items here leaves the caller's list alone.
    std::erase_if(items, [](const UiControl* item) { return item == nullptr || !item->IsActive(); });
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Clearing all four directions removes links from earlier wiring, so wiring an item along
        // one axis undoes its links along the other.
        for (const auto direction : {NavDirection::Up, NavDirection::Down, NavDirection::Left, NavDirection::Right}) {
            items[i]->SetLink(direction, nullptr);
        }
        // Adding `count` first keeps the unsigned index from going below zero: with 3 items, item
        // 0 goes back to (0 + 3 - 1) % 3 = 2. A single wrapped item links to itself.
        items[i]->SetLink(back, wrap || i > 0 ? items[(i + count - 1) % count] : nullptr);
        items[i]->SetLink(forward, wrap || i + 1 < count ? items[(i + 1) % count] : nullptr);
    }
}

} // namespace

void SelectFirstInteractable(UiNode& root) {
    root.System().Focus().SelectFirst(root);
}

void WireVerticalNavigation(const std::vector<UiControl*>& items, bool wrap) {
    Wire(items, wrap, NavDirection::Up, NavDirection::Down);
}

void WireHorizontalNavigation(const std::vector<UiControl*>& items, bool wrap) {
    Wire(items, wrap, NavDirection::Left, NavDirection::Right);
}

} // namespace Tarnwick::UI
