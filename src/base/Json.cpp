/*
 * Reads JSON text into a tree of Json values and writes it back, with nlohmann's library doing the
 * lexing and formatting. Parsing feeds events to a builder that keeps a stack of open containers;
 * writing walks the tree into an ordered document. Lookups do not fail on a wrong type or missing
 * name but give an empty or null result, so callers can chain them and supply defaults.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace Tarnwick {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a Json from the parser's events, and refuses nesting that would exhaust the stack when it is destroyed.
class Builder final : public Document::json_sax_t {
public:
    Json Root;
    std::string Error;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports non-negative integers here. Those beyond the signed range are capped:
        // 18446744073709551615 becomes 9223372036854775807.
        return Put(std::min<number_unsigned_t>(value, std::numeric_limits<std::int64_t>::max()));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // The member starts out null, and the next Put fills it in. A repeated name is added again
        // rather than merged.
        _open.back().Members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) override {
        Error = error.what();
        return false;
    }

private:
    // Counts containers open at once: the 64th still opens, and the 65th ends the parse.
    static constexpr std::size_t DeepestNesting = 64;

    struct Container {
        bool IsObject = false;
        Json::Object Members;
        Json::Array Items;
    };

    // A finished value goes to the innermost open container, or becomes the root when none is
    // open. In an object the parser has always sent the key first, so `back()` exists.
    bool Put(Json value) {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsObject) {
            _open.back().Members.back().Value = std::move(value);
        } else {
            _open.back().Items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() == DeepestNesting) {
            Error = "nested too deeply";
            return false;
        }
        _open.push_back({.IsObject = isObject});
        return true;
    }

    bool Close() {
        // The container leaves the stack before Put runs, so that Put sees its parent. In
        // {"a":[1]}, closing the array stores it in "a", and closing the object then makes it the
        // root.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Put(closed.IsObject ? Json(std::move(closed.Members)) : Json(std::move(closed.Items)));
    }

    std::vector<Container> _open;
};

/// The double that reads as the float's shortest digits: 0.1 for 0.1f, rather than 0.10000000149.
double Widen(float value) {
    // 32 characters are ample for the shortest form of any float.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double wide = 0.0;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : Json(Widen(value)) {}
// JSON has no infinity or NaN, so these become 0. Floats come through here too.
Json::Json(double value) : _value(std::isfinite(value) ? value : 0.0) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Result<Json> Json::Parse(std::string_view text) {
    Builder builder;
    // This is false both for malformed text and when the builder refuses an event.
    if (!Document::sax_parse(text, &builder)) {
        return Failure{builder.Error};
    }
    return std::move(builder.Root);
}

std::string Json::ToText(Layout layout) const {
    struct Converter {
        Document operator()(std::monostate) const { return nullptr; }
        Document operator()(bool value) const { return value; }
        Document operator()(std::int64_t value) const { return value; }
        Document operator()(double value) const { return value; }
        Document operator()(const std::string& value) const { return value; }
        Document operator()(const Array& items) const {
            Document array = Document::array();
            for (const Json& item : items) {
                array.push_back(std::visit(*this, item._value));
            }
            return array;
        }
        Document operator()(const Object& members) const {
            Document object = Document::object();
            for (const auto& [name, value] : members) {
                // Assigning by name merges duplicates: {"a":1,"b":2,"a":3} is written as
                // {"a":3,"b":2}, the same value that a lookup finds.
                object[name] = std::visit(*this, value._value);
            }
            return object;
        }
    };
    const int indent = layout == Layout::Pretty ? 4 : -1;
    // An indent of -1 gives a single line. Invalid UTF-8 is written as the replacement character,
    // where the default handler would throw.
    return std::visit(Converter{}, _value).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::optional<bool> Json::Bool() const {
    const auto* value = std::get_if<bool>(&_value);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

// Whole numbers beyond 2^53 may be rounded, as a double cannot hold them all.
std::optional<double> Json::Number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*whole);
    }
    const auto* value = std::get_if<double>(&_value);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> Json::Integer() const {
    if (const auto* value = std::get_if<double>(&_value)) {
        // The largest double below 2^63. Casting anything outside the range would be undefined, so
        // 1e300 gives 9223372036854774784; within it the fraction is dropped, and -2.9 gives -2.
        constexpr double Largest = 0x1.fffffffffffffp62;
        return static_cast<std::int64_t>(std::clamp(*value, -Largest, Largest));
    }
    const auto* whole = std::get_if<std::int64_t>(&_value);
    return whole != nullptr ? std::optional(*whole) : std::nullopt;
}

// The view points into this value, and must not be used once that is changed or destroyed.
std::optional<std::string_view> Json::String() const {
    const auto* value = std::get_if<std::string>(&_value);
    return value != nullptr ? std::optional<std::string_view>(*value) : std::nullopt;
}

std::span<const Json> Json::Items() const {
    const auto* items = std::get_if<Array>(&_value);
    return items != nullptr ? std::span(*items) : std::span<const Json>();
}

std::span<const Json::Member> Json::Members() const {
    const auto* members = std::get_if<Object>(&_value);
    return members != nullptr ? std::span(*members) : std::span<const Member>();
}

const Json& Json::operator[](std::string_view name) const {
    static const Json Null;
    const auto members = Members();
    // Searching from the back lets the last duplicate win. A missing name, or a value that is no
    // object, gives the shared null, so `json["a"]["b"]` works even without "a".
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::Name);
    return found != members.rend() ? found->Value : Null;
}

Json& Json::Set(std::string_view name, Json value) {
    // Anything other than an object is discarded and replaced by an empty one. The returned
    // reference lasts only until another member is added, which may move the storage.
    Object& members = IsObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::Name);
    if (found != members.rend()) {
        return found->Value = std::move(value);
    }
    return members.emplace_back(Member{std::string(name), std::move(value)}).Value;
}

Json& Json::Add(Json item) {
    // As in Set, a value of another type is dropped, so a null Json can be filled directly.
    Array& items = IsArray() ? std::get<Array>(_value) : _value.emplace<Array>();
    return items.emplace_back(std::move(item));
}

} // namespace Tarnwick
