#pragma once

#include "ui/toolkit/UiFactory.h"

#include <span>

namespace Tarnwick::Engine {
class Time;
}

namespace Tarnwick::UI {

struct DropdownLayout {
    Rect Box;
    bool Scrolls = false;
};

/// Where a list of that many options goes: under its pill, or over it when there is more room there.
DropdownLayout LayOutDropdown(const Rect& pill, const Rect& screen, int optionCount, bool isMobile);

/// The one list of options that can be open on a screen. It is made anew each time, on top of all else there.
class DropdownPopup {
public:
    DropdownPopup(UiNode& screen, UiFactory& ui, const Engine::Time& time, bool isMobile)
        : _screen(screen), _ui(ui), _time(time), _isMobile(isMobile) {}

    /// `onChosen` runs once the list has closed. Asked again by the pill that it is open for, it closes instead.
    /// Any other list closes first; one with no options does not open.
    void Open(DropdownPill& pill, std::span<const std::string> options, int selected, Callback<void(int)> onChosen);
    void Close();
    void CloseAndRefocus();

    bool IsOpen() const { return _overlay != nullptr; }
    bool ClosedThisFrame() const;

private:
    UiScrollView& AddList(const DropdownLayout& layout);
    UiButton& AddOption(UiNode& list, int index, std::string_view text, bool isSelected);

    UiNode& _screen;
    UiFactory& _ui;
    const Engine::Time& _time;
    bool _isMobile;
    UiButton* _overlay = nullptr;
    DropdownPill* _pill = nullptr;
    Callback<void(int)> _onChosen;
    std::optional<std::int64_t> _closedFrame;
};

} // namespace Tarnwick::UI
