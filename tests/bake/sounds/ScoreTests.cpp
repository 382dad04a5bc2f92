/*
 * Parses short scores from text and checks the notes that come out, or the line number in the
 * error. Both tests put the same heading before their own lines.
 */
#include "bake/sounds/music/Score.h"

#include <gmock/gmock.h>

namespace Tarnwick::Bake::Sounds {
namespace {

using testing::FieldsAre;

constexpr std::string_view Heading = "beats 2\nplayer harp program 46 floor a2  # a comment\n";

TEST(Score, ALineRepeatsThroughItsSectionAndFollowsTheChords) {
    const Score score = Score::Parse("test", std::string(Heading) + "phrase Figure 1! 10?:1 |\n"
                                                                    "loop Dm | Bb G |\n"
                                                                    "harp p Figure\n"
                                                                    "loop Asus |\n"
                                                                    "harp f#4:0.5 r *:1\n");
    // Three bars of two beats make 6. Bb and G share a bar, so the figure's first note follows Bb
    // (46) and its second follows G (71, a tenth above 55).
    EXPECT_EQ(score.Loop.Beats, 6.0);
    EXPECT_THAT(score.Loop.Notes[0],
                testing::ElementsAre(FieldsAre(0, 1, 50, 78), FieldsAre(1, 1, 65, 46), FieldsAre(2, 1, 46, 78),
                                     FieldsAre(3, 1, 71, 46), FieldsAre(4, 0.5, 66, 90), FieldsAre(5, 1, 45, 90),
                                     FieldsAre(5, 1, 50, 90), FieldsAre(5, 1, 52, 90)));
}

TEST(Score, AMistakeNamesItsLine) {
    for (const char* line :
         {"harp d4 | d4", "harp d4:3", "harp h4", "harp 4", "harp mf", "lute d4", "loop Dx", "tempo"}) {
        EXPECT_THAT([&] { Score::Parse("test", std::string(Heading) + "loop Dm | C |\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("test:4: ")))
            << line;
    }
}

} // namespace
} // namespace Tarnwick::Bake::Sounds
