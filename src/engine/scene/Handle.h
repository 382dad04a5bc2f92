#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace Tarnwick::Engine {

/// Base of whatever a `Handle` can point at.
class HandleTarget {
public:
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;

protected:
    HandleTarget() = default;
    ~HandleTarget() = default;

    /// Empties every handle to this target, ahead of its destructor.
    void ExpireHandles() { _life.reset(); }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A pointer to a scene object or component that reads as null once its target has been destroyed.
/// It owns nothing. `T` may be incomplete wherever the handle is only declared, tested or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _life(static_cast<const HandleTarget&>(target)._life) {}
    Handle(T* target) {
        if (target != nullptr) {
            *this = Handle(*target);
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(!_life.expired());
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace Tarnwick::Engine
