#pragma once

#include "core/Countdown.h"
#include "core/champion/ChampionStats.h"

#include <initializer_list>

namespace Tarnwick::Core {

/// Modifiers that stay on the stat sheet for a while. Granting them again replaces them: they never pile up.
class TimedStatBuff {
public:
    struct Bonus {
        StatType Stat;
        float Value;
        bool IsPercent = false;
    };

    TimedStatBuff(ChampionStats& stats, std::string_view source) : _stats(stats), _source(source) {}

    bool IsActive() const { return _life.IsRunning(); }

    void Grant(float seconds, std::initializer_list<Bonus> bonuses) {
        Clear();
        _life.Start(seconds);
        for (const Bonus& bonus : bonuses) {
            _stats.AddModifier({_source, bonus.Stat, bonus.Value, bonus.IsPercent});
        }
    }

    void Tick(float dt) {
        if (_life.Tick(dt)) {
            Clear();
        }
    }

    void Clear() {
        _life.Stop();
        _stats.RemoveSource(_source);
    }

private:
    ChampionStats& _stats;
    std::string_view _source;
    Countdown _life;
};

} // namespace Tarnwick::Core
