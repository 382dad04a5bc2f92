#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace Tarnwick::Bake::Sounds {

/// A value that changes over the length of a sound, given as evenly spaced points: `440`, or `{200, 3000, 800}`.
class Curve {
public:
    Curve(double constant) : _points{constant} {} // NOLINT(google-explicit-constructor)
    Curve(std::initializer_list<double> points) : _points(points) {}

    /// Straight lines between the points; `progress` runs from 0 to 1.
    double At(double progress) const {
        const auto [from, to, blend] = Locate(progress);
        return from + (to - from) * blend;
    }

    /// For frequencies and speeds, which the ear follows by ratio.
    double AtByRatio(double progress) const {
        const auto [from, to, blend] = Locate(progress);
        return from == to ? from : from * std::pow(to / from, blend);
    }

    Curve operator*(double factor) const {
        Curve scaled = *this;
        for (double& point : scaled._points) {
            point *= factor;
        }
        return scaled;
    }

private:
    struct Stretch {
        double From;
        double To;
        double Blend;
    };

    Stretch Locate(double progress) const {
        const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(_points.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return {_points[index], _points[std::min(index + 1, _points.size() - 1)], place - static_cast<double>(index)};
    }

    std::vector<double> _points;
};

} // namespace Tarnwick::Bake::Sounds
