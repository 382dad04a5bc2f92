/*
 * Writes nested records to JSON and reads them back through the field lists the structs declare.
 * The tests cover the exact text, the leniency towards members of the wrong type and the inputs
 * that are refused outright.
 */
#include "base/Record.h"
#include "support/Matchers.h"

namespace Tarnwick {
namespace {

enum class Mood { Calm, Wild };

constexpr auto EnumNames(Mood) {
    // The names stand in the order of the enumerators.
    return std::array{"Calm", "Wild"};
}

struct Den {
    Vec2 Position{};
    Color Tint = Colors::White;

    void Fields(auto& field) { TARNWICK_FIELDS(field, Position, Tint); }
};

struct Beast {
    int Level = 1;
    float Speed = 0.1f;
    Mood Temper = Mood::Calm;
    std::vector<std::string> Names;
    std::optional<Den> Home;

    void Fields(auto& field) { TARNWICK_FIELDS(field, Level, Speed, Temper, Names, Home); }
};

TEST(Record, WritesFieldsInOrderAndReadsThemBack) {
    const Beast beast{.Level = 7, .Temper = Mood::Wild, .Names = {"Grå"}, .Home = Den{.Position = {1.5f, -2}}};
    const std::string text = ToJson(beast).ToText(Json::Layout::Compact);
    EXPECT_EQ(text, R"({"Level":7,"Speed":0.1,"Temper":"Wild","Names":["Grå"],)"
                    R"("Home":{"Position":[1.5,-2.0],"Tint":[1.0,1.0,1.0,1.0]}})");
    // A leading byte order mark is skipped. Writing the parsed record again compares all its
    // fields without an equality operator.
    EXPECT_EQ(ToJson(*ParseRecord<Beast>("\xEF\xBB\xBF" + text)).ToText(Json::Layout::Compact), text);
}

TEST(Record, ForgivesMistypedMembersAndSaturatesNumbers) {
    const auto beast = ParseRecord<Beast>(
        R"({"Level":1e99,"Speed":"fast","Temper":"Odd","Names":[null,"Ash",3],"Home":{"Tint":"#FF0000"},"Extra":1})");
    ASSERT_TRUE(beast);
    EXPECT_EQ(beast->Level, std::numeric_limits<int>::max());
    EXPECT_EQ(beast->Speed, 0.1f);
    EXPECT_EQ(beast->Temper, Mood::Calm);
    EXPECT_THAT(beast->Names, testing::ElementsAre("Ash"));
    EXPECT_EQ(beast->Home.value().Tint, (Color{1, 0, 0}));
}

TEST(Record, RejectsWhatIsNoRecord) {
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = R"({"Names":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (const std::string_view text : std::initializer_list<std::string_view>{"", "[]", "{", "{\"\xFF\":1}", deep}) {
        EXPECT_FALSE(ParseRecord<Beast>(text)) << text.substr(0, 20);
    }
}

} // namespace
} // namespace Tarnwick
