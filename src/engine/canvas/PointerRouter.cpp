/*
 * Turns each frame's pointer samples into calls on the listeners of the nodes below them. `Route`
 * first retires pointers that have gone, then passes each sample to `Step`, which finds the node
 * hit and handles hover, press or drag, release and wheel in that order. Between frames a pointer
 * remembers its holder, the node that took the press or the drag; drag, up and click events go to
 * it, wherever the pointer is by then.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/UiFocus.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {

/// Asks a node and then its ancestors, and returns the first where some listener says yes.
template <typename Ask>
UiNode* Bubble(UiNode* node, Ask ask) {
    for (; node != nullptr; node = node->Parent()) {
        bool taken = false;
        // `ask` stands before `taken` so that an earlier yes does not short-circuit it and leave a
        // later listener unasked.
        node->Notify([&](UiListener& listener) { taken = ask(listener) || taken; });
        if (taken) {
            return node;
        }
    }
    return nullptr;
}

bool Holds(const std::vector<UiHandle<>>& nodes, const UiNode* node) {
    return std::ranges::find(nodes, node, &UiHandle<>::Get) != nodes.end();
}

} // namespace

UiNode* HitTest(UiNode& root, Vec2 pixel) {
    if (!root.IsShown()) {
        return nullptr;
    }
    const UiGraphic* graphic = root.AsGraphic();
    const bool clips = root.ClipsChildren() || (graphic != nullptr && graphic->MaskShape() != nullptr);
    // Only a node that clips or masks rules out its children here; the children of others can be
    // hit outside their parent's rectangle.
    if (clips && !root.ContainsScreenPoint(pixel)) {
        return nullptr;
    }
    // Goes from last to first, and before the node itself, so a later sibling wins over an earlier
    // one and a child over its parent.
    for (std::size_t i = root.Children().size(); i-- > 0;) {
        if (UiNode* hit = HitTest(*root.Children()[i], pixel)) {
            return hit;
        }
    }
    const bool takesHits = graphic != nullptr && graphic->IsEnabled() && graphic->IsHitTarget();
    return takesHits && root.ContainsScreenPoint(pixel) ? &root : nullptr;
}

void PointerRouter::Route(std::span<const PointerSample> samples) {
    const auto isGone = [&](const Pointer& pointer) {
        return std::ranges::find(samples, pointer.Event.Pointer, &PointerSample::Id) == samples.end();
    };
    // Runs before the erase, while the pointer's state still exists, so that its holder hears of
    // the cancel and the hovered nodes get their exit.
    for (Pointer& pointer : _pointers) {
        if (isGone(pointer)) {
            Cancel(pointer);
            Hover(pointer, nullptr);
        }
    }
    std::erase_if(_pointers, isGone);

    for (const PointerSample& sample : samples) {
        const auto known =
            std::ranges::find(_pointers, sample.Id, [](const Pointer& pointer) { return pointer.Event.Pointer; });
        Step(known != _pointers.end() ? *known : _pointers.emplace_back(Pointer{.Event = {.Pointer = sample.Id}}),
             sample);
    }
}

void PointerRouter::Step(Pointer& pointer, const PointerSample& sample) {
    const bool moved = std::exchange(pointer.Event.Position, sample.Position) != sample.Position;
    UiNode* hit = HitTest(_screen, sample.Position);
    // Comes before the press, so a node hears that the pointer entered before it hears that it
    // went down.
    Hover(pointer, hit);

    // A second press means that the release between the two fell within one frame.
    if (pointer.Holder && (sample.Pressed || !pointer.Holder->IsShown())) {
        Cancel(pointer);
    }
    if (sample.Pressed) {
        Press(pointer, hit);
    } else if (moved) {
        Drag(pointer);
    }
    // Also runs in the frame of the press: a quick tap, pressed but not held, gets its down, up
    // and click in this one step.
    if (!sample.Held) {
        Release(pointer, hit);
    }
    if (sample.Wheel != 0.0f) {
        Bubble(hit, [&](UiListener& listener) { return listener.OnWheel(sample.Wheel); });
    }
}

void PointerRouter::Hover(Pointer& pointer, UiNode* hit) {
    // Comparing the innermost node is enough to skip the work when the pointer is still over the
    // same one.
    if (hit == nullptr ? pointer.Hovered.empty() : !pointer.Hovered.empty() && pointer.Hovered.front().Get() == hit) {
        return;
    }
    _previouslyHovered.swap(pointer.Hovered);
    pointer.Hovered.clear();
    for (UiNode* node = hit; node != nullptr; node = node->Parent()) {
        pointer.Hovered.emplace_back(node);
    }
    // Exits go out before enters, and a node in both lists gets neither: moving between two
    // children of one button does not make the button see an exit.
    for (const UiHandle<>& node : _previouslyHovered) {
        if (node && !Holds(pointer.Hovered, node.Get())) {
            node->Notify([&](UiListener& listener) { listener.OnPointerExit(pointer.Event); });
        }
    }
    for (const UiHandle<>& node : pointer.Hovered) {
        if (node && !Holds(_previouslyHovered, node.Get())) {
            node->Notify([&](UiListener& listener) { listener.OnPointerEnter(pointer.Event); });
        }
    }
}

void PointerRouter::Press(Pointer& pointer, UiNode* hit) {
    pointer.Event.PressPosition = pointer.Event.Position;
    // Kept even if no listener takes the press, so that an ancestor can still take the drag later.
    pointer.DragOrigin = hit;
    pointer.Dragged = false;
    _focus.OnPointerPress(hit);
    pointer.Holder = Bubble(hit, [&](UiListener& listener) { return listener.OnPointerDown(pointer.Event); });
}

void PointerRouter::Drag(Pointer& pointer) {
    // A move of (6, 8) pixels is exactly 10 and counts. The origin is cleared below, so each press
    // asks for a drag taker at most once.
    if (pointer.DragOrigin && Distance(pointer.Event.Position, pointer.Event.PressPosition) >= DragThresholdPixels) {
        UiNode* origin = std::exchange(pointer.DragOrigin, {}).Get();
        if (UiNode* taker = Bubble(origin, [&](UiListener& listener) { return listener.OnDragBegin(pointer.Event); })) {
            if (taker != pointer.Holder.Get()) {
                // The old holder loses the press and gets a cancelled up event without a click.
                // This must precede the assignment below, because cancelling clears `Holder`.
                Cancel(pointer);
            }
            pointer.Holder = taker;
            pointer.Dragged = true;
        }
    }
    // Does not wait for the threshold: a node that took the press gets smaller moves too.
    if (pointer.Holder) {
        pointer.Holder->Notify([&](UiListener& listener) { listener.OnPointerDrag(pointer.Event); });
    }
}

void PointerRouter::Release(Pointer& pointer, const UiNode* hit) {
    pointer.DragOrigin = {};
    // Cleared before the listeners run, so the pointer no longer has a holder while they handle
    // the event.
    UiNode* holder = std::exchange(pointer.Holder, {}).Get();
    if (holder == nullptr) {
        return;
    }
    holder->Notify([&](UiListener& listener) { listener.OnPointerUp(pointer.Event); });
    _focus.OnPointerRelease();
    // A click needs a press that did not become a drag and a release over the holder or something
    // inside it.
    if (!pointer.Dragged && hit != nullptr && hit->IsWithin(*holder)) {
        holder->Notify([&](UiListener& listener) { listener.OnPointerClick(pointer.Event); });
    }
}

void PointerRouter::Cancel(Pointer& pointer) {
    pointer.Event.Cancelled = true;
    // With no node hit, `Release` cannot send a click; the flag is up just for the up event.
    Release(pointer, nullptr);
    pointer.Event.Cancelled = false;
}

} // namespace Tarnwick::Engine
