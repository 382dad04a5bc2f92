#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/canvas/Place.h"
#include "engine/canvas/UiListener.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

class UiControl;
class UiGraphic;
class UiNode;
class UiSystem;

/// What `UiNode::Add` hands to a node's constructor, to be passed on to its base.
struct UiSeat {
    UiSystem& System;
    UiNode* Parent;
    std::string_view Name;
    Place Where;
};

/// A named rectangle of the interface, and the owner of its children. Later children draw on top.
///
/// Sizes and positions are worked out when they are read, so they are never stale. A reference to a node is good until
/// the end of the frame in which it, or an ancestor, is destroyed; hold a `UiHandle` if that can happen behind your
/// back.
class UiNode : public UiListener {
public:
    explicit UiNode(const UiSeat& seat);
    ~UiNode() override;

    /// Makes a child on top of the others, as `T(const UiSeat&, args...)`.
    template <typename T = UiNode, typename... Args>
    T& Add(std::string_view name, const Place& place = Place::Fill(), Args&&... args) {
        return static_cast<T&>(
            Adopt(std::make_unique<T>(UiSeat{_system, this, name, place}, std::forward<Args>(args)...)));
    }

    /// Attaches a behaviour, made as `T(*this, args...)`, which hears all that the node hears and dies with it.
    template <typename T, typename... Args>
    T& Attach(Args&&... args) {
        auto behaviour = std::make_unique<T>(*this, std::forward<Args>(args)...);
        return static_cast<T&>(*_behaviours.emplace_back(std::move(behaviour)));
    }

    /// Leaves the tree at once and is freed at the end of the frame. Safe from any handler, and safe twice.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    UiSystem& System() const { return _system; }
    UiNode* Parent() const { return _parent; }
    std::span<const std::unique_ptr<UiNode>> Children() const { return _children; }
    /// True for this node too.
    bool IsWithin(const UiNode& ancestor) const;

    /// The first descendant of that name, depth first, shown or not; null if there is none or it is not a `T`.
    template <typename T = UiNode>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindNode(name));
    }

    /// Becomes the last of its siblings, drawn over them.
    void MoveToFront();
    void MoveToBack();

    void SetActive(bool active);
    /// The node's own flag.
    bool IsActive() const { return _active; }
    /// Active, and so are all its ancestors.
    bool IsShown() const { return _shown; }

    const Place& Placement() const { return _place; }
    void SetPlace(const Place& place);
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);
    /// Keeps the offsets from the anchors.
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    /// Moves the node so that its pivot lies on a screen pixel.
    void MoveToScreenPoint(Vec2 pixel);

    /// Scale and rotation act about the pivot. They change what is drawn and hit, never the layout.
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetScale(Vec2 scale);
    Vec2 Scale() const { return _scale; }
    /// Degrees, counter-clockwise.
    void SetRotation(float degrees);
    float Rotation() const { return _rotation; }

    /// Fades this node and everything in it.
    void SetGroupAlpha(float alpha);
    float GroupAlpha() const { return _groupAlpha; }
    /// Cuts the children off at this node's edges, for the eye and for the pointer.
    void SetClipsChildren(bool clips);
    bool ClipsChildren() const { return _clipsChildren; }
    /// Keyboard and gamepad navigation stays inside the topmost modal that is shown. Every screen's root should be one.
    void SetModal(bool modal) { _modal = modal; }
    bool IsModal() const { return _modal; }

    Vec2 Size() const { return LocalRect().Size(); }
    /// The node's rectangle in its own space, whose origin is the pivot.
    const Rect& LocalRect() const;
    const Affine2& LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 pixel) const { return LocalToScreen().InversePoint(pixel); }
    bool ContainsScreenPoint(Vec2 pixel) const;
    /// The upright box around the node, in screen pixels.
    Rect ScreenRect() const;
    /// The upright box around the node, in the local space of another.
    Rect RectIn(const UiNode& other) const;

    virtual UiGraphic* AsGraphic() { return nullptr; }
    virtual UiControl* AsControl() { return nullptr; }
    /// The keyboard, the gamepad or the game moved the focus to a control inside this node.
    virtual void OnFocusWithin(const UiNode& /*focused*/) {}

    /// Calls `tell(UiListener&)` for the node and then for its behaviours, stopping if the node is destroyed on the
    /// way.
    template <typename Tell>
    void Notify(Tell&& tell) {
        if (!_destroyed) {
            tell(static_cast<UiListener&>(*this));
        }
        // By index: a listener may attach another.
        for (std::size_t i = 0; i < _behaviours.size() && !_destroyed; ++i) {
            tell(*_behaviours[i]);
        }
    }

protected:
    /// The place that counts for the layout: a container may override part of its own, or all of a child's.
    virtual Place EffectivePlace() const { return _place; }
    virtual Rect RectOfChild(const UiNode& child) const;
    /// A child came, went, moved in the order, or changed its place or its active flag.
    virtual void OnChildrenChanged() {}
    void InvalidateLayout();

private:
    template <typename T>
    friend class UiHandle;

    UiNode& Adopt(std::unique_ptr<UiNode> child);
    UiNode* FindNode(std::string_view name) const;
    std::vector<std::unique_ptr<UiNode>>::iterator SlotInParent() const;
    void NoteChildrenChanged();
    void RefreshShown();
    void MarkDestroyed();
    void ResolveLayout() const;

    UiSystem& _system;
    UiNode* _parent;
    std::string _name;
    std::vector<std::unique_ptr<UiNode>> _children;
    std::vector<std::unique_ptr<UiListener>> _behaviours;
    /// Shared with handles, from the time the first is taken.
    std::shared_ptr<bool> _alive;
    unsigned _childrenRevision = 0;

    Place _place;
    Vec2 _scale{1.0f};
    float _rotation = 0.0f;
    float _groupAlpha = 1.0f;
    bool _active = true;
    bool _shown;
    bool _destroyed = false;
    bool _clipsChildren = false;
    bool _modal = false;

    /// When a node's layout is stale, so is that of all its descendants.
    mutable bool _layoutStale = true;
    mutable Rect _localRect;
    mutable Affine2 _localToScreen;
};

/// A pointer to a node that turns null when the node is destroyed.
template <typename T = UiNode>
class UiHandle {
public:
    UiHandle() = default;
    UiHandle(T& node) : UiHandle(&node) {}
    UiHandle(T* node) : _node(node) {
        if (UiNode* base = node) {
            if (!base->_alive) {
                base->_alive = std::make_shared<bool>(!base->_destroyed);
            }
            _alive = base->_alive;
        }
    }

    T* Get() const { return _alive && *_alive ? _node : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _node = nullptr;
    std::shared_ptr<bool> _alive;
};

} // namespace Tarnwick::Engine
