#pragma once

#include "base/Color.h"
#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <utility>

// A record is a struct that lists its fields once, in the order they are written:
//
//     struct Portal {
//         Vec2 Position{};
//         float Radius = 2.0f;
//
//         void Fields(auto& field) { TARNWICK_FIELDS(field, Position, Radius); }
//     };
//
// `field("otherName", Member)` stores a member under another name. A field may be a bool, number, string, enum,
// vector, colour ([r, g, b, a] or "#RRGGBB"), Json, another record, or an optional, std::vector, std::array or
// Text::Map of those. An enum is stored as its number, or by name when `EnumNames(TheEnum)`, declared beside it,
// returns the names in order of value. Specialise JsonCodec for anything else.
//
// Reading forgives: unknown members are ignored, a missing or mistyped one keeps its value, mistyped items are
// dropped from a list, and numbers saturate.

#define TARNWICK_FIELDS(field, ...) ::Tarnwick::RecordDetail::VisitNamed(field, #__VA_ARGS__, __VA_ARGS__)

namespace Tarnwick {

/// Has `static Json Write(const T&)` and `static bool Read(const Json&, T&)`.
template <typename T>
struct JsonCodec;

template <typename T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Reads over `value`. Returns false, leaving it alone, when `json` is the wrong kind of thing.
template <typename T>
bool FromJson(const Json& json, T& value) {
    return JsonCodec<T>::Read(json, value);
}

/// What `json` holds, or `fallback`.
template <typename T>
T FromJsonOr(const Json& json, T fallback) {
    FromJson(json, fallback);
    return fallback;
}

/// Reads a text over `defaults`. Fails when it does not parse or its root is the wrong kind of thing.
template <typename T>
Result<T> ParseRecord(std::string_view text, T defaults = {}) {
    const Result<Json> json = Json::Parse(text);
    if (!json) {
        return Failure{json.Reason()};
    }
    if (!FromJson(*json, defaults)) {
        return Failure{"the root has the wrong type"};
    }
    return defaults;
}

namespace RecordDetail {

/// Takes the first name off a list like "Position, Radius".
constexpr std::string_view PopName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void VisitNamed(auto& field, std::string_view names, auto&... members) {
    (field(PopName(names), members), ...);
}

struct Writer {
    Json Target = Json::Object();

    void operator()(std::string_view name, const auto& member) { Target.Set(name, ToJson(member)); }
};

struct Reader {
    const Json& Source;

    void operator()(std::string_view name, auto& member) const { FromJson(Source[name], member); }
};

template <typename T, typename Found>
bool AssignIfFound(T& value, const std::optional<Found>& found) {
    if (found) {
        value = T(*found);
    }
    return found.has_value();
}

/// For anything with a fixed number of indexed items. A short array leaves the last ones alone.
template <typename T, int Count>
struct FixedListCodec {
    static Json Write(const T& list) {
        Json json = Json::Array();
        for (int index = 0; index < Count; ++index) {
            json.Add(ToJson(list[index]));
        }
        return json;
    }
    static bool Read(const Json& json, T& list) {
        for (int index = 0; index < Count && index < std::ssize(json.Items()); ++index) {
            FromJson(json.Items()[index], list[index]);
        }
        return json.IsArray();
    }
};

} // namespace RecordDetail

template <typename T>
concept Record = requires(T record, RecordDetail::Writer writer) {
    record.Fields(writer);
};

template <typename T>
concept Enum = std::is_enum_v<T>;

template <typename T>
concept NamedEnum = Enum<T> && requires(T value) {
    EnumNames(value);
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        // One Fields serves both directions, so it cannot be const; the writer only reads.
        RecordDetail::Writer writer;
        const_cast<T&>(record).Fields(writer);
        return std::move(writer.Target);
    }
    static bool Read(const Json& json, T& record) {
        if (json.IsObject()) {
            RecordDetail::Reader reader{json};
            record.Fields(reader);
        }
        return json.IsObject();
    }
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& value) { return RecordDetail::AssignIfFound(value, json.Bool()); }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& value) { return RecordDetail::AssignIfFound(value, json.String()); }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static bool Read(const Json& json, Json& value) {
        if (!json.IsNull()) {
            value = json;
        }
        return !json.IsNull();
    }
};

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& value) {
        using Limits = std::numeric_limits<T>;
        const auto whole = json.Integer();
        if (whole) {
            value = std::in_range<T>(*whole) ? static_cast<T>(*whole) : (*whole < 0 ? Limits::min() : Limits::max());
        }
        return whole.has_value();
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& value) {
        constexpr double Largest = std::numeric_limits<T>::max();
        const auto number = json.Number();
        if (number) {
            value = static_cast<T>(Clamp(*number, -Largest, Largest));
        }
        return number.has_value();
    }
};

template <Enum T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    static Json Write(T value) { return static_cast<Number>(value); }
    static bool Read(const Json& json, T& value) {
        auto number = static_cast<Number>(value);
        const bool found = FromJson(json, number);
        value = static_cast<T>(number);
        return found;
    }
};

template <NamedEnum T>
struct JsonCodec<T> {
    static Json Write(T value) { return EnumNames(value)[static_cast<std::size_t>(value)]; }
    static bool Read(const Json& json, T& value) {
        const auto names = EnumNames(value);
        for (std::size_t index = 0; index < std::size(names); ++index) {
            if (json.String() == std::string_view(names[index])) {
                value = static_cast<T>(index);
                return true;
            }
        }
        return false;
    }
};

template <int N, typename T>
struct JsonCodec<glm::vec<N, T>> : RecordDetail::FixedListCodec<glm::vec<N, T>, N> {};

template <typename T, std::size_t N>
struct JsonCodec<std::array<T, N>> : RecordDetail::FixedListCodec<std::array<T, N>, static_cast<int>(N)> {};

template <>
struct JsonCodec<Color> {
    static Json Write(Color color) { return ToJson(color.Rgba()); }
    static bool Read(const Json& json, Color& color) {
        if (Vec4 channels = Colors::Black.Rgba(); FromJson(json, channels)) {
            color = {channels.r, channels.g, channels.b, channels.a};
            return true;
        }
        return RecordDetail::AssignIfFound(color, ParseHexColor(json.String().value_or("")));
    }
};

template <typename T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static bool Read(const Json& json, std::optional<T>& value) {
        T read = value.value_or(T{});
        const bool found = FromJson(json, read);
        if (found) {
            value = std::move(read);
        }
        return found;
    }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& item : list) {
            json.Add(ToJson(item));
        }
        return json;
    }
    static bool Read(const Json& json, std::vector<T>& list) {
        if (!json.IsArray()) {
            return false;
        }
        list.clear();
        for (const Json& stored : json.Items()) {
            if (T item{}; FromJson(stored, item)) {
                list.push_back(std::move(item));
            }
        }
        return true;
    }
};

template <typename T, typename Less>
struct JsonCodec<std::map<std::string, T, Less>> {
    static Json Write(const std::map<std::string, T, Less>& map) {
        Json json = Json::Object();
        for (const auto& [name, item] : map) {
            json.Set(name, ToJson(item));
        }
        return json;
    }
    static bool Read(const Json& json, std::map<std::string, T, Less>& map) {
        for (const auto& [name, stored] : json.Members()) {
            if (T item{}; FromJson(stored, item)) {
                map.insert_or_assign(name, std::move(item));
            }
        }
        return json.IsObject();
    }
};

} // namespace Tarnwick
