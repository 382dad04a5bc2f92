#pragma once

#include "ui/toolkit/CanvasTypes.h"

#include <fmt/core.h>

#include <string_view>
#include <tuple>

namespace Tarnwick::UI {

/// A text that is told its values every frame, and formats them only when they change.
template <typename... Values>
class Readout {
public:
    explicit Readout(UiText& label) : _label(label) {}

    UiText& Label() const { return _label; }

    /// `format` must be a literal. It need not use every value.
    void Show(std::string_view format, const Values&... values) {
        if (format.data() != _format || std::tie(values...) != _values) {
            _format = format.data();
            _values = {values...};
            _label.SetText(fmt::vformat(format, fmt::make_format_args(values...)));
        }
    }

    /// Shows a literal as it stands.
    void ShowText(std::string_view text) { Show(text, Values{}...); }

private:
    UiText& _label;
    const char* _format = nullptr;
    std::tuple<Values...> _values{};
};

/// The nearest tenth, halves going to the even one.
inline float RoundToTenth(float value) {
    return static_cast<float>(RoundToInt(10.0f * value)) / 10.0f;
}

} // namespace Tarnwick::UI
