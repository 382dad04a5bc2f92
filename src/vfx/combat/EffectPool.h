#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Tarnwick::VFX {

/// The live effects of one kind, oldest first, and the spent ones whose scene objects wait to be used again.
/// An `Effect` is a small value that points at its objects and has `SetShown(bool)`.
template <class Effect>
class EffectPool {
public:
    explicit EffectPool(std::size_t expectedCount) {
        _live.reserve(expectedCount);
        _spare.reserve(expectedCount);
    }

    std::span<Effect> Live() { return _live; }
    int Count() const { return static_cast<int>(_live.size()); }

    /// Shows a spare effect as it was left, or else one from `create`. The reference holds until the next change.
    Effect& Rent(auto create) {
        if (_spare.empty()) {
            _live.push_back(create());
            _spare.reserve(_live.capacity());
        } else {
            _live.push_back(std::move(_spare.back()));
            _spare.pop_back();
        }
        _live.back().SetShown(true);
        return _live.back();
    }

    /// Calls `keep(Effect&)` once for each live effect, and puts away those for which it is false.
    void KeepIf(auto keep) {
        std::size_t kept = 0;
        for (Effect& effect : _live) {
            if (keep(effect)) {
                std::swap(_live[kept++], effect);
            } else {
                effect.SetShown(false);
            }
        }
        while (_live.size() > kept) {
            _spare.push_back(std::move(_live.back()));
            _live.pop_back();
        }
    }

    /// For effects that have a `Clock` and `Draw()`: ages them, redraws those that live on and puts away the rest.
    void Step(float dt) {
        KeepIf([dt](Effect& effect) { return effect.Clock.Advance(dt); });
        for (Effect& effect : _live) {
            effect.Draw();
        }
    }

    /// Puts away the oldest effect if there are `cap` or more.
    void MakeRoom(int cap) {
        if (Count() >= cap) {
            KeepIf([oldest = _live.data()](const Effect& effect) { return &effect != oldest; });
        }
    }

    void Clear() {
        KeepIf([](const Effect&) { return false; });
    }

    /// The first live effect that matches, or null.
    Effect* Find(auto matches) {
        const auto found = std::ranges::find_if(_live, matches);
        return found == _live.end() ? nullptr : &*found;
    }

private:
    std::vector<Effect> _live;
    std::vector<Effect> _spare;
};

/// How far an effect is through its life.
struct EffectClock {
    float Duration = 1.0f;
    float Age = 0.0f;

    float Progress() const { return std::clamp(Age / Duration, 0.0f, 1.0f); }
    /// False once the life is over.
    bool Advance(float dt) {
        Age += dt;
        return Age < Duration;
    }
};

} // namespace Tarnwick::VFX
