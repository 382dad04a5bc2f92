/*
 * Keeps track of the focused control and decides where directions, submit and pointer presses take
 * it. Steer turns a held direction into single moves, Move finds a neighbour by explicit links or
 * by screen geometry, and Set or Change makes the switch and tells the listeners. The topmost
 * modal limits all of this: a control outside it may keep the focus but gets no input. Listeners
 * can change the focus while they run, so the code reads the current control again after notifying
 * them.
 */
#include "engine/canvas/UiFocus.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

namespace {

void CollectFocusable(UiNode& node, std::vector<UiControl*>& controls) {
    if (!node.IsShown()) {
        return;
    }
    // A control that can't take the focus is passed over, but its children are still searched.
    if (UiControl* control = node.AsControl(); control != nullptr && control->CanTakeFocus()) {
        controls.push_back(control);
    }
    for (const auto& child : node.Children()) {
        CollectFocusable(*child, controls);
    }
}

// Searches children from last to first and before the node itself, so a modal nested in another
// wins over it. A hidden node hides any modal below it.
UiNode* LastModalIn(UiNode& node) {
    if (!node.IsShown()) {
        return nullptr;
    }
    for (std::size_t i = node.Children().size(); i-- > 0;) {
        if (UiNode* modal = LastModalIn(*node.Children()[i])) {
            return modal;
        }
    }
    return node.IsModal() ? &node : nullptr;
}

/// The rectangle turned so that the direction of travel is +x.
Rect Facing(const Rect& rect, NavDirection direction) {
    switch (direction) {
    case NavDirection::Up: return {{rect.Min.y, rect.Min.x}, {rect.Max.y, rect.Max.x}};
    // Negating swaps the ends, so that Min stays below Max: a y range of 10 to 30 becomes -30 to
    // -10.
    case NavDirection::Down: return {{-rect.Max.y, rect.Min.x}, {-rect.Min.y, rect.Max.x}};
    case NavDirection::Left: return {{-rect.Max.x, rect.Min.y}, {-rect.Min.x, rect.Max.y}};
    case NavDirection::Right: break;
    }
    return rect;
}

/// How far it is to travel along +x from one rectangle to another, or nothing if the other does not lie that way.
/// Measured between edges, so that a narrow toggle under a wide slider is straight below it.
std::optional<float> TravelCost(const Rect& from, const Rect& to) {
    constexpr float SidewaysPenalty = 3.0f;
    constexpr float OffCentrePenalty = 0.05f;
    const Vec2 fromCentre = from.Center();
    const Vec2 toCentre = to.Center();
    // The other must start beyond this one's centre and have its centre beyond this one's far
    // edge. Slight overlaps pass, while a control never counts as its own neighbour.
    if (to.Min.x <= fromCentre.x || toCentre.x <= from.Max.x) {
        return std::nullopt;
    }
    const float sideways = std::max({0.0f, to.Min.y - from.Max.y, from.Min.y - to.Max.y});
    // From x 0–10, y 0–10 to x 15–25, y 12–22, the gap is 5, the sideways part 2 × 3 and the
    // centres 12 × 0.05 apart, 11.6 in all.
    return std::max(0.0f, to.Min.x - from.Max.x) + sideways * SidewaysPenalty +
           std::abs(toCentre.y - fromCentre.y) * OffCentrePenalty;
}

const UiNode* ClipperOf(const UiNode& node) {
    const UiNode* ancestor = node.Parent();
    while (ancestor != nullptr && !ancestor->ClipsChildren()) {
        ancestor = ancestor->Parent();
    }
    return ancestor;
}

UiControl* NearestIn(UiNode& scope, const UiControl& from, NavDirection direction) {
    const Rect origin = Facing(from.ScreenRect(), direction);
    const UiNode* list = ClipperOf(from);
    UiControl* best = nullptr;
    // Pairs compare the flag first, so any candidate inside the list beats a closer one outside.
    // Outside a list the flag is false for all and only the cost counts. On a tie the earlier in
    // the tree stays.
    std::pair bestRank{true, Infinity};
    for (UiControl* candidate : FocusableControlsIn(scope)) {
        const Rect rect = candidate->ScreenRect();
        const auto cost = TravelCost(origin, Facing(rect, direction));
        // A list is walked to its end before the focus leaves it, and is entered only at a row that can be seen.
        const UiNode* clipper = ClipperOf(*candidate);
        const bool leavesList = clipper != list;
        const bool scrolledAway = leavesList && clipper != nullptr && !clipper->ContainsScreenPoint(rect.Center());
        if (cost && !scrolledAway && std::pair(leavesList && list != nullptr, *cost) < bestRank) {
            bestRank = {leavesList && list != nullptr, *cost};
            best = candidate;
        }
    }
    return best;
}

/// Follows the links past any control that is hidden or disabled.
UiControl* NextLinked(const UiControl& from, NavDirection direction) {
    // Links may run in a ring that does not come back to `from`.
    constexpr int MaxHops = 64;
    UiControl* next = from.Link(direction);
    for (int hop = 0; next != nullptr && hop < MaxHops; ++hop, next = next->Link(direction)) {
        if (next->CanTakeFocus()) {
            return next;
        }
    }
    return nullptr;
}

} // namespace

std::vector<UiControl*> FocusableControlsIn(UiNode& root) {
    std::vector<UiControl*> controls;
    CollectFocusable(root, controls);
    return controls;
}

void UiFocus::Change(UiControl* control) {
    UiControl* previous = Current();
    if (control == previous) {
        return;
    }
    // Set before anyone is notified, so that listeners already see the new focus.
    _current = control;
    if (previous != nullptr) {
        previous->Notify([](UiListener& listener) { listener.OnDeselect(); });
    }
    // An OnDeselect listener may have moved the focus elsewhere, and then this control must not be
    // told that it is selected.
    if (control != nullptr && Current() == control) {
        control->Notify([](UiListener& listener) { listener.OnSelect(); });
    }
}

void UiFocus::Set(UiControl* control) {
    Change(control != nullptr && control->IsShown() ? control : nullptr);
    if (const UiControl* focused = Current()) {
        // Runs even if the focus didn't change, so setting it again still lets ancestors respond.
        // Change alone skips this.
        for (UiNode* ancestor = focused->Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
            ancestor->OnFocusWithin(*focused);
        }
    }
}

void UiFocus::SelectFirst(UiNode& root) {
    if (const auto controls = FocusableControlsIn(root); !controls.empty()) {
        // Change ignores a control that already has the focus, so it is cleared first to make
        // OnSelect run again.
        Change(nullptr);
        Set(controls.front());
    }
}

UiNode* UiFocus::TopModal() const {
    return LastModalIn(_screen);
}

UiControl* UiFocus::Reachable() const {
    const UiNode* modal = TopModal();
    // The focus itself is left alone, so the same control can be reached again once the modal
    // closes.
    return _current && (modal == nullptr || _current->IsWithin(*modal)) ? Current() : nullptr;
}

UiControl* UiFocus::Neighbour(const UiControl& from, NavDirection direction) const {
    UiNode* modal = TopModal();
    UiNode& scope = modal != nullptr ? *modal : _screen;
    if (from.Navigation() != NavigationMode::Explicit) {
        return NearestIn(scope, from, direction);
    }
    UiControl* linked = NextLinked(from, direction);
    // Links are not bound by the scope, so one that leads out of the modal is refused here.
    return linked != nullptr && linked->IsWithin(scope) ? linked : nullptr;
}

void UiFocus::Move(NavDirection direction) {
    if (IsSuspended()) {
        return;
    }
    UiControl* from = Reachable();
    if (from == nullptr) {
        if (UiNode* modal = TopModal()) {
            SelectFirst(*modal);
        }
        return;
    }
    // The control has first call on the direction; the focus moves only if it isn't used up.
    if (from->IsInteractable() && from->OnNavigate(direction)) {
        return;
    }
    if (UiControl* next = Neighbour(*from, direction)) {
        Set(next);
    }
}

void UiFocus::PassTyping(Input& input) {
    if (UiControl* control = Reachable(); control != nullptr && control->IsTyping()) {
        control->OnTyping(input);
    }
}

bool UiFocus::Submit() {
    UiControl* control = Reachable();
    if (IsSuspended() || control == nullptr || !control->IsInteractable()) {
        return false;
    }
    control->OnSubmit();
    return true;
}

void UiFocus::Steer(std::optional<NavDirection> held, float unscaledDt) {
    // Going straight from one direction to another counts as a new press, with no release between.
    const bool fresh = std::exchange(_held, held) != held;
    if (!held) {
        return;
    }
    if (fresh) {
        // Noted before the move, whose listeners may open or close a modal.
        _modalWhenPressed = TopModal();
        _untilRepeat = RepeatDelaySeconds;
        Move(*held);
        return;
    }
    // Held without a break, a direction moves at 0 s, at about 0.4 s and then roughly every 0.11
    // s.
    _untilRepeat -= unscaledDt;
    // A stick that was steering the champion when a screen opened must not start running through it.
    if (_untilRepeat <= 0.0f && _modalWhenPressed.Get() == TopModal()) {
        _untilRepeat = RepeatIntervalSeconds;
        Move(*held);
    }
}

void UiFocus::OnPointerPress(UiNode* hit) {
    // A press on something inside a control, such as its label, counts for the nearest control
    // above it.
    while (hit != nullptr && hit->AsControl() == nullptr) {
        hit = hit->Parent();
    }
    // The search ends at that control: if it can't take the focus, the focus is cleared and not
    // offered further up.
    Change(hit != nullptr && hit->AsControl()->CanTakeFocus() ? hit->AsControl() : nullptr);
    _pressFocused = _current;
}

void UiFocus::OnPointerRelease() {
    const UiControl* pressed = std::exchange(_pressFocused, {}).Get();
    const bool inModal = TopModal() != nullptr && Reachable() != nullptr;
    // Only a focus that this press gave and that hasn't moved since is dropped. A control being
    // typed into keeps it, or typing would end with the release.
    if (pressed != nullptr && pressed == Current() && !inModal && !pressed->IsTyping()) {
        Change(nullptr);
    }
}

} // namespace Tarnwick::Engine
