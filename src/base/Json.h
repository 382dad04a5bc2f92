#pragma once

#include "base/Result.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarnwick {

/// A JSON value whose objects keep their order. Asking it for what it does not hold gives nothing, never an error,
/// so `json["Sun"]["Angle"].Number()` is safe on any input. base/Record.h turns structs to and from it.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Whole>
    Json(Whole value) : Json(static_cast<std::int64_t>(value)) {}
    /// Written with the fewest digits that give the same float back.
    Json(float value);
    /// A number that is not finite becomes 0.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Skips a byte-order mark. Fails on bad syntax, bad UTF-8 and absurd nesting.
    static Result<Json> Parse(std::string_view text);

    enum class Layout { Pretty, Compact };
    std::string ToText(Layout layout = Layout::Pretty) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    std::optional<bool> Bool() const;
    std::optional<double> Number() const;
    /// Truncated and saturated.
    std::optional<std::int64_t> Integer() const;
    std::optional<std::string_view> String() const;
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;

    /// The member of that name, or null. Of two with one name, the later counts.
    const Json& operator[](std::string_view name) const;

    /// Sets a member, making this an object first if it is none. Returns the member's value.
    Json& Set(std::string_view name, Json value);
    /// Appends an item, making this an array first if it is none. Returns the item.
    Json& Add(Json item);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
    std::string Name;
    Json Value;
};

} // namespace Tarnwick
