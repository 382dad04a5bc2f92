/*
 * Builds the node tree and derives screen geometry from it on demand. Changes to place, scale or
 * rotation mark the subtree stale; reading a rectangle or transform resolves the ancestors first
 * and then the node. Showing and hiding is pushed down at once instead, with `RefreshShown`
 * comparing the cached flag and telling the listeners. Destroying a node marks its subtree, hands
 * it to the system and unlinks it, so code still running inside it keeps valid memory until the
 * frame ends.
 */
#include "engine/canvas/UiNode.h"

#include "engine/canvas/UiSystem.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {

template <typename Transform>
Rect BoxAround(const Rect& rect, Transform transform) {
    Rect box{transform(rect.Min), transform(rect.Min)};
    for (const Vec2 corner : {Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)}) {
        const Vec2 point = transform(corner);
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

} // namespace

UiNode::UiNode(const UiSeat& seat)
    : _system(seat.System), _parent(seat.Parent), _name(seat.Name), _place(seat.Where),
      _shown(_parent == nullptr || _parent->_shown), _destroyed(_parent != nullptr && _parent->_destroyed) {}

UiNode::~UiNode() {
    if (_alive) {
        *_alive = false;
    }
}

UiNode& UiNode::Adopt(std::unique_ptr<UiNode> child) {
    UiNode& adopted = *_children.emplace_back(std::move(child));
    // A constructor that read its own rectangle resolved the layout before the node was in the
    // list, where a container may place it differently.
    adopted.InvalidateLayout();
    NoteChildrenChanged();
    return adopted;
}

void UiNode::Destroy() {
    if (_destroyed || _parent == nullptr) {
        return;
    }
    // Marking comes first: handles turn null and `Notify` stops before the parent's hook below
    // runs other code.
    MarkDestroyed();
    const auto slot = SlotInParent();
    _system.Bury(std::move(*slot));
    _parent->_children.erase(slot);
    _parent->NoteChildrenChanged();
}

void UiNode::DestroyChildren() {
    // The hook that `Destroy` triggers may destroy this node too. Its children are then marked
    // already and their `Destroy` returns early, so without the flag the loop would never end.
    while (!_destroyed && !_children.empty()) {
        _children.back()->Destroy();
    }
}

void UiNode::MarkDestroyed() {
    _destroyed = true;
    _shown = false;
    if (_alive) {
        *_alive = false;
    }
    for (const auto& child : _children) {
        child->MarkDestroyed();
    }
}

bool UiNode::IsWithin(const UiNode& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

UiNode* UiNode::FindNode(std::string_view name) const {
    for (const auto& child : _children) {
        if (UiNode* found = child->_name == name ? child.get() : child->FindNode(name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::unique_ptr<UiNode>>::iterator UiNode::SlotInParent() const {
    return std::ranges::find(_parent->_children, this, &std::unique_ptr<UiNode>::get);
}

// A node is in no list once destroyed, nor while its constructor runs.
void UiNode::MoveToFront() {
    if (const auto slot = SlotInParent(); slot != _parent->_children.end()) {
        std::rotate(slot, slot + 1, _parent->_children.end());
        _parent->NoteChildrenChanged();
    }
}

void UiNode::MoveToBack() {
    if (const auto slot = SlotInParent(); slot != _parent->_children.end()) {
        std::rotate(_parent->_children.begin(), slot, slot + 1);
        _parent->NoteChildrenChanged();
    }
}

void UiNode::NoteChildrenChanged() {
    ++_childrenRevision;
    OnChildrenChanged();
    _system.RequestRepaint();
}

void UiNode::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    _active = active;
    _parent->NoteChildrenChanged();
    RefreshShown();
}

void UiNode::RefreshShown() {
    // Under a hidden parent the result stays false, so switching the active flag there stores it
    // and tells nobody until the parent is shown.
    const bool shown = _active && !_destroyed && _parent->_shown;
    if (shown == _shown) {
        return;
    }
    _shown = shown;

    // Children first, so that a screen's own hook finds its controls already shown or hidden. A hook may change the
    // list under us; starting over is harmless, since a child that is up to date returns at once.
    for (std::size_t i = 0; i < _children.size();) {
        const unsigned revision = _childrenRevision;
        _children[i]->RefreshShown();
        i = revision == _childrenRevision ? i + 1 : 0;
    }
    // A hook below may have switched this node back. The nested call has then told the newer state
    // already, so the outdated one is dropped.
    if (_shown == shown) {
        Notify([shown](UiListener& listener) { shown ? listener.OnEnable() : listener.OnDisable(); });
    }
}

void UiNode::SetPlace(const Place& place) {
    if (_place == place) {
        return;
    }
    _place = place;
    InvalidateLayout();
    if (_parent != nullptr) {
        _parent->OnChildrenChanged();
    }
}

void UiNode::SetPosition(Vec2 position) {
    Place place = _place;
    place.Position = position;
    SetPlace(place);
}

void UiNode::SetSize(Vec2 size) {
    Place place = _place;
    place.Size = size;
    SetPlace(place);
}

void UiNode::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    Place place = _place;
    place.AnchorMin = anchorMin;
    place.AnchorMax = anchorMax;
    SetPlace(place);
}

void UiNode::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    SetPlace(_place.WithOffsets(offsetMin, offsetMax));
}

void UiNode::MoveToScreenPoint(Vec2 pixel) {
    // The transform's origin is the pivot on screen. Both points go into the parent's space, so
    // their difference is the shift to add, whatever the anchors are.
    SetPosition(_place.Position + _parent->ScreenToLocal(pixel) - _parent->ScreenToLocal(LocalToScreen().Origin));
}

void UiNode::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) {
        InvalidateLayout();
    }
}

void UiNode::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        InvalidateLayout();
    }
}

void UiNode::SetGroupAlpha(float alpha) {
    if (std::exchange(_groupAlpha, alpha) != alpha) {
        _system.RequestRepaint();
    }
}

void UiNode::SetClipsChildren(bool clips) {
    _clipsChildren = clips;
    _system.RequestRepaint();
}

void UiNode::InvalidateLayout() {
    // Descendants of a stale node were marked with it, so repeated changes stop here without
    // walking the subtree again.
    if (std::exchange(_layoutStale, true)) {
        return;
    }
    _system.RequestRepaint();
    for (const auto& child : _children) {
        child->InvalidateLayout();
    }
}

Rect UiNode::RectOfChild(const UiNode& child) const {
    return child.EffectivePlace().Resolve(LocalRect());
}

void UiNode::ResolveLayout() const {
    if (!_layoutStale) {
        return;
    }
    const Rect frame = _parent != nullptr ? _parent->RectOfChild(*this) : _place.Resolve({});
    // With size (100, 40) and pivot (0.5, 0) this is (50, 0), and the local rectangle runs from
    // (-50, 0) to (50, 40).
    const Vec2 toPivot = frame.Size() * _place.Pivot;
    _localRect = {-toPivot, frame.Size() - toPivot};

    const Vec2 axis = UnitFromRadians(Radians(_rotation));
    const Affine2 toParent{axis * _scale.x, Perpendicular(axis) * _scale.y, frame.Min + toPivot};
    // Reading the parent's transform also resolves the parent, so no node becomes current under a
    // stale one.
    _localToScreen = _parent != nullptr ? _parent->LocalToScreen() * toParent : toParent;
    _layoutStale = false;
}

const Rect& UiNode::LocalRect() const {
    ResolveLayout();
    return _localRect;
}

const Affine2& UiNode::LocalToScreen() const {
    ResolveLayout();
    return _localToScreen;
}

bool UiNode::ContainsScreenPoint(Vec2 pixel) const {
    // A zero scale on this node or an ancestor leaves no inverse, so such a node contains no
    // point.
    return LocalToScreen().Determinant() != 0.0f && LocalRect().Contains(ScreenToLocal(pixel));
}

Rect UiNode::ScreenRect() const {
    // `LocalRect` resolves the layout before the lambda runs, so `_localToScreen` is current
    // there.
    return BoxAround(LocalRect(), [this](Vec2 point) { return _localToScreen.Point(point); });
}

Rect UiNode::RectIn(const UiNode& other) const {
    return BoxAround(LocalRect(), [&](Vec2 point) { return other.ScreenToLocal(_localToScreen.Point(point)); });
}

} // namespace Tarnwick::Engine
