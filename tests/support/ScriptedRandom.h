#pragma once

#include "base/Random.h"

#include <deque>
#include <initializer_list>

namespace Tarnwick::Testing {

/// Gives the scripted draws, each in [0, 1), and then goes on as an ordinary generator.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<double> draws = {}) : _script(draws) {}

    void Script(std::initializer_list<double> draws) { _script.insert(_script.end(), draws); }
    int DrawCount() const { return _drawCount; }

    double NextDouble() override {
        ++_drawCount;
        if (_script.empty()) {
            return Random::NextDouble();
        }
        const double draw = _script.front();
        _script.pop_front();
        return draw;
    }

private:
    std::deque<double> _script;
    int _drawCount = 0;
};

} // namespace Tarnwick::Testing
