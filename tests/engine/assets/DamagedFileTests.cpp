/*
 * Feeds spoilt copies of real game files to the engine and checks that it survives and reports
 * them. One test damages a sample of each format at random, loads or instantiates it as the game
 * would, and accepts either success or a refusal with exactly one log line naming the file. The
 * other damages an Ogg clip page by page and accepts nothing but refusal. The damage is
 * repeatable, because the random generator is seeded from the sample's path.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "engine/render/Texture.h"
#include "engine/sound/AudioClip.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <functional>

namespace Tarnwick::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Spoils a file as a bad disk, download or hand would: cut short, with bytes changed, or with a binary size or
/// float, or a written number, gone wild.
std::string Spoilt(std::string bytes, Random& random) {
    constexpr std::array<std::uint32_t, 5> WildWords{0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x7F800000, 0x7FC00000};
    constexpr std::array<std::string_view, 8> WildValues{"-1",         "0",     "1e38", "-3e9",
                                                         "4294967296", "\"x\"", "null", "[]"};
    // Takes the size at the moment of the call and picks an index into the bytes, which therefore
    // must not be empty.
    const auto anywhere = [&] { return static_cast<std::size_t>(random.NextInt(static_cast<int>(bytes.size()))); };
    switch (random.NextInt(4)) {
    case 0: bytes.resize(anywhere()); break;
    case 1:
        for (int count = random.Range(1, 9); count > 0; --count) {
            bytes[anywhere()] = static_cast<char>(random.NextInt(256));
        }
        break;
    case 2: {
        // The search runs from a random place to the end. If no digit follows that place, the file
        // stays as it was.
        const std::size_t digits = bytes.find_first_of("0123456789", anywhere());
        if (digits != std::string::npos) {
            // A leading minus sign or an exponent is not part of the match. In "-0.5" the part
            // "0.5" is replaced, so "-1" gives "--1", which is broken syntax rather than just
            // another number.
            const std::size_t end = bytes.find_first_not_of("0123456789.", digits);
            bytes.replace(digits, end - digits,
                          WildValues[static_cast<std::size_t>(random.NextInt(WildValues.size()))]);
        }
        break;
    }
    default: {
        const std::uint32_t word = WildWords[static_cast<std::size_t>(random.NextInt(WildWords.size()))];
        // The minimum keeps all four bytes inside the string, which must hold at least four.
        // Copying bytewise allows a place that is not aligned for a 32-bit word.
        std::memcpy(&bytes[std::min(anywhere(), bytes.size() - sizeof word)], &word, sizeof word);
    }
    }
    return bytes;
}

/// A real file of each format that the game reads, and what the game does with one once it has it.
struct Sample {
    const char* File;
    std::function<bool(Testing::TestRuntime& game, const std::string& path)> Use;
};

// The Ogg test takes its file from index 1, so the clip has to stay the second entry.
const std::array<Sample, 4> Samples{{
    {"UI/Phase7C/Fill_BarGloss_Neutral.png",
     [](Testing::TestRuntime& game, const std::string& path) {
         const auto texture = game.GetAssets().Load<Texture>(path);
         return texture && texture->Width() > 0;
     }},
    {"Audio/SFX/sfx_enemy_death_03.ogg",
     [](Testing::TestRuntime& game, const std::string& path) {
         const auto clip = game.GetAssets().Load<AudioClip>(path);
         // A clip with an infinite or NaN sample counts as refused, and the test then demands a
         // log line for it.
         return clip && std::ranges::all_of(clip->Samples(), [](float sample) { return std::isfinite(sample); });
     }},
    {"VFX/Curated/HitImpact.json",
     [](Testing::TestRuntime& game, const std::string& path) {
         SceneObject* effect = game.GetScene().Instantiate(path);
         // Running some frames makes the effect's components work with the damaged values, beyond
         // merely reading them.
         game.RunSeconds(0.3f);
         return effect != nullptr;
     }},
    {"VFX/Mesh_GloomSigil.glb",
     [](Testing::TestRuntime& game, const std::string& path) { return game.GetScene().Instantiate(path) != nullptr; }},
}};

TEST(DamagedFile, OfNoFormatBringsTheGameDownAndEachRefusalNamesItsFile) {
    constexpr int SpoilsEach = 150;
    for (const Sample& sample : Samples) {
        const std::filesystem::path original(sample.File);
        const Result<std::string> bytes = Files::Read(Testing::GameAssetFolder() / original);
        ASSERT_TRUE(bytes) << sample.File;
        Testing::TestRuntime game;
        game.WriteAsset(sample.File, *bytes);
        // The whole file must work first, otherwise the refusals below could have another cause
        // than the damage.
        EXPECT_TRUE(sample.Use(game, std::filesystem::path(original).replace_extension().string())) << sample.File;
        // The path's length as seed gives the same damage on every run, so a failure can be
        // repeated.
        Random random(original.string().size());
        for (int spoil = 0; spoil < SpoilsEach; ++spoil) {
            // A new name for each copy keeps the store from answering with an earlier one.
            // HitImpact.json becomes HitImpact0.json, HitImpact1.json and so on.
            const std::string path = original.stem().string() + std::to_string(spoil);
            const std::string file = path + original.extension().string();
            game.WriteAsset(file, Spoilt(*bytes, random));
            const Testing::LogCapture log;
            if (!sample.Use(game, path)) {
                const auto namesIt = [&file](const std::string& line) { return line.find(file) != std::string::npos; };
                // Other lines may be logged as well, but exactly one may name the file.
                EXPECT_EQ(std::ranges::count_if(log.Problems(), namesIt), 1) << file;
            }
            // Objects from this copy must not run on during the next one's frames.
            game.GetScene().Clear();
        }
    }
}

TEST(DamagedFile, AnOggClipWithAnyPageSpoiltOrCutShortIsRefused) {
    const Result<std::string> whole = Files::Read(Testing::GameAssetFolder() / Samples[1].File);
    ASSERT_TRUE(whole);
    // The first case lacks just the last byte. The loop adds one case for each page.
    std::vector<std::string> spoilt{whole->substr(0, whole->size() - 1)};
    for (std::size_t page = whole->find("OggS"); page != std::string::npos;) {
        const std::size_t next = whole->find("OggS", page + 1);
        spoilt.push_back(*whole);
        // Flips one bit halfway through the page: for a page from 100 to 300 that is byte 200.
        // After the last page next is npos, so the file's size stands in as its end. Ogg pages
        // carry a checksum, which makes a single bit enough to notice.
        spoilt.back()[(page + std::min(next, whole->size())) / 2] ^= 0x20;
        page = next;
    }
    // At least three pages have to be found, or the loop above would have tested too little.
    ASSERT_GT(spoilt.size(), 3U);
    Testing::TestRuntime game;
    for (std::size_t index = 0; index < spoilt.size(); ++index) {
        const std::string path = "Spoilt" + std::to_string(index);
        game.WriteAsset(path + ".ogg", spoilt[index]);
        const Testing::LogCapture log;
        EXPECT_EQ(game.GetAssets().Load<AudioClip>(path), nullptr) << path;
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path + ".ogg")));
    }
}

} // namespace
} // namespace Tarnwick::Engine
