// A missing sound is silent and logs nothing, so only these tests would notice one.

#include "audio/AudioManager.h"
#include "audio/MixTable.h"
#include "audio/SkinAudioBinding.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAssetLoader.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <chrono>
#include <numeric>
#include <thread>

namespace Tarnwick::Audio {
namespace {

using namespace Core::Skins;
using Engine::AudioClip;
using testing::AllOf;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

// Gives each test a runtime on the game's own assets, with the library and the skin catalog on
// top. The members below are built from the ones before them, so their order has to stay.
struct BakedSounds : testing::Test {
    std::vector<ClipRef> ClipsIn(std::string_view folder) {
        std::vector<ClipRef> clips;
        for (const std::string& path : runtime.GetAssets().List<AudioClip>(folder)) {
            clips.push_back(runtime.GetAssets().Load<AudioClip>(path));
        }
        // Loops over the result would pass silently on an empty folder, so an empty one is
        // reported here. The test still goes on.
        EXPECT_FALSE(clips.empty()) << folder;
        return clips;
    }

    Testing::TestRuntime runtime{{.Assets = Testing::AssetSource::Game}};
    AudioLibrary library = AudioLibrary::Load(runtime.GetAssets());
    SkinAssetLoader loader{runtime.GetAssets()};
    CharacterSkinCatalog catalog{loader};
};
using BakedSoundsSlow = BakedSounds;

float Peak(std::span<const float> samples) {
    // The projection picks the sample farthest from zero but hands back the sample itself, hence
    // the second abs. The span must not be empty.
    return std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Divides by the window instead of the number of samples, so a short piece counts as if silence
// filled the rest. 441 samples at full level in a window of 4410 give -10 dB, and pure silence
// gives minus infinity.
float Decibels(std::span<const float> samples, std::size_t window) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(10.0 * std::log10(energy / static_cast<double>(window)));
}

float LoudestTenthOfASecond(std::span<const float> samples) {
    // A tenth of a second of mono sound at 44.1 kHz. The windows start a quarter of this apart, so
    // a short loud burst can't hide by falling across the edge of two.
    constexpr std::size_t Window = 4410;
    // An empty clip keeps this value, which is below any lower limit and so fails.
    float loudest = -Infinity;
    for (std::size_t first = 0; first < samples.size(); first += Window / 4) {
        loudest = std::max(loudest, Decibels(samples.subspan(first, std::min(Window, samples.size() - first)), Window));
    }
    return loudest;
}

/// Joins two stereo clips, and compares the sharpest kink at the joint with the sharpest in the 50 ms around it.
float SeamRoughness(const AudioClip& before, const AudioClip& after) {
    // 2205 frames of two channels are 50 ms at 44.1 kHz. Each clip must hold at least this many
    // samples, since they are taken without a check.
    constexpr std::size_t Reach = 2 * 2205;
    std::vector<float> joined(before.Samples().end() - Reach, before.Samples().end());
    joined.insert(joined.end(), after.Samples().begin(), after.Samples().begin() + Reach);
    float atJoint = 0.0f;
    float elsewhere = 0.0f;
    for (std::size_t index = 2; index + 2 < joined.size(); ++index) {
        // The first sample of the second clip has index 4410. Only indices 4408 to 4411 have a
        // neighbour on the other side of the joint, so these four count as the joint.
        float& sharpest = index + 2 >= Reach && index < Reach + 2 ? atJoint : elsewhere;
        // The neighbours are two apart because left and right alternate. A steady slope such as
        // 0.1, 0.2, 0.3 gives 0, while a jump such as 0, 0, 0.5 gives 0.5.
        sharpest = std::max(sharpest, std::abs(joined[index - 2] - 2.0f * joined[index] + joined[index + 2]));
    }
    return atJoint / elsewhere;
}

TEST_F(BakedSounds, EveryCueHasClipsAndTheFrequentOnesAreShortAndVaried) {
    // Pins the size of the table, so whoever adds or removes a cue has to change this number too.
    EXPECT_EQ(MixTable().size(), 92U);
    for (const MixTableRow& row : MixTable()) {
        EXPECT_FALSE(library.Sfx.Find(row.CueId).empty()) << row.CueId;
    }
    for (const std::string cue :
         {"enemy_hit", "enemy_death", "pickup_gold", "pickup_xp", "wall_hit", "water_step", "basic_cast", "basic_bolt",
          "basic_hit", "gloom_apply", "gloom_proc", "enemy_melee_swing", "enemy_caster_cast", "ui_click", "ui_hover"}) {
        // The list leaves out the prefix that the library's ids carry: "enemy_hit" is looked up as
        // "sfx_enemy_hit".
        const auto variants = library.Sfx.Find("sfx_" + cue);
        EXPECT_GE(variants.size(), 3U) << cue;
        for (const ClipRef& clip : variants) {
            EXPECT_LT(clip->Length(), 0.3f) << clip->Name();
        }
    }
}

TEST_F(BakedSounds, TheChampionAndEveryMiniBossHaveAllTheirLines) {
    // Counts through the enum by number, so its values must run from zero without gaps.
    for (int event = 0; event < ZarnVoiceEventCount; ++event) {
        const std::string_view category = CategoryOf(static_cast<ZarnVoiceEvent>(event));
        EXPECT_GE(library.ChampionVoice.Find(category).size(), 2U) << category;
    }

    AudioManager audio(runtime.GetContext());
    using enum Core::EnemyArchetypeId;
    for (const auto boss :
         {MiniBossOrmivaneYshTarra, MiniBossCorvessa, MiniBossOthMarrek, MiniBossHaldrune, MiniBossDrevik}) {
        for (const auto cue : {BossVoiceCue::Spawn, BossVoiceCue::Spell, BossVoiceCue::Death}) {
            // Every line is tried from the state of a new run, so that the one played before has
            // no say in whether this one may play.
            audio.ResetForNewRun();
            EXPECT_TRUE(audio.TryPlayBossVoice(boss, cue)) << ToString(boss);
        }
    }
}

TEST_F(BakedSounds, EverySkinCanRecallAndItsProfileListsExactlyItsClips) {
    AudioManager audio(runtime.GetContext(), catalog.ResolveActiveSkin());
    // Asked before any profile has been applied, so the active skin must be able to recall with
    // what the manager starts with.
    EXPECT_TRUE(audio.StartRecallAudio());

    // Lives outside the loop so that the profiles of earlier skins are still held when the loaded
    // clips are compared with the folders at the end.
    std::vector<AudioLease> leases;
    for (const SkinDefinitionRef& skin : catalog.GetRegistry()->Skins) {
        audio.ApplySkinAudioProfile(catalog.ResolveDefinition(skin),
                                    leases.emplace_back(loader.TryAcquireAudioProfile(*skin)).Profile());
        EXPECT_TRUE(audio.StartRecallAudio()) << skin->SkinId;
        EXPECT_GT(audio.History().LastRecallSfxClip->Length(), 4.0f);
        EXPECT_TRUE(audio.PlayRecallCompleteAudio()) << skin->SkinId;
    }

    Engine::AssetStore& assets = runtime.GetAssets();
    // Looks only at sounds. A missing path of another kind doesn't fail this test.
    EXPECT_THAT(assets.MissingPaths(), testing::Each(testing::Not(testing::StartsWith("Audio/"))));
    for (const char* folder : {"Audio/Skins/Halcyra", "Audio/Skins/JubbletonParty"}) {
        // Lists the paths without loading them. ClipsIn would load each clip itself, and the check
        // below could then never fail.
        for (const std::string& path : assets.List<AudioClip>(folder)) {
            EXPECT_TRUE(assets.IsLoaded<AudioClip>(path)) << path << " is in no profile";
        }
    }
}

TEST_F(BakedSoundsSlow, ShortClipsAreDecodedAheadOneAFrameAtMostAndAsTheyWouldBeWhenPlayed) {
    const SkinDefinitionRef halcyra = catalog.GetRegistry()->FindById("zarn_halcyra");
    const AudioLease lease = loader.TryAcquireAudioProfile(*halcyra);
    AudioManager audio(runtime.GetContext(), catalog.ResolveDefinition(halcyra));
    audio.ApplySkinAudioProfile(catalog.ResolveDefinition(halcyra));

    std::vector<ClipRef> clips;
    for (const char* folder : {"Audio/SFX", "Audio/Voice/Zarn", "Audio/Voice/Bosses", "Audio/Skins/Halcyra"}) {
        std::ranges::copy(ClipsIn(folder), std::back_inserter(clips));
    }
    // Decoding happens on a thread of its own, so this waits between frames as long as it has to.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Each round is one frame. The time limit ends the loop if decoding stalls, and the ASSERT
    // after it tells that apart from being done.
    for (auto waiting = std::ssize(clips); waiting > 0 && std::chrono::steady_clock::now() < giveUp;) {
        audio.Update();
        const auto left = std::ranges::count_if(clips, &AudioClip::AwaitsDecoding);
        // With 40 clips waiting, the next frame must leave 40 or 39. A drop of two would mean that
        // more than one was taken in a single frame.
        ASSERT_THAT(left, AllOf(Le(waiting), Ge(waiting - 1)));
        waiting = left;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(std::ranges::count_if(clips, &AudioClip::AwaitsDecoding), 0);
    for (const ClipRef& clip : clips) {
        // Compares the samples kept from the early decoding with a fresh decoding of the same
        // clip, and they must be exactly equal.
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), clip->DecodeSamples())) << clip->Name();
    }
}

TEST_F(BakedSoundsSlow, OneShotsAreLevelAndNeitherClipNorClick) {
    for (const char* folder :
         {"Audio/SFX", "Audio/Voice/Zarn", "Audio/Voice/Bosses", "Audio/Skins/Halcyra", "Audio/Skins/JubbletonParty"}) {
        for (const ClipRef& clip : ClipsIn(folder)) {
            SCOPED_TRACE(std::string(folder) + "/" + clip->Name());
            const std::span<const float> samples = clip->Samples();
            // One channel also means that each sample is a frame, which LoudestTenthOfASecond
            // counts on for its window.
            EXPECT_EQ(clip->Channels(), 1);
            EXPECT_LT(Peak(samples), 0.98f);
            // A clip that starts or stops far from zero makes a step, which is heard as a click.
            // The end is held to a tighter limit than the start.
            EXPECT_LT(Peak(samples.first(4)), 0.02f);
            EXPECT_LT(Peak(samples.last(16)), 0.005f);
            // They are matched as heard, which leaves the bright ones up to 4 dB lower on a plain meter.
            EXPECT_THAT(LoudestTenthOfASecond(samples), AllOf(Gt(-20.5f), Lt(-11.5f)));
        }
    }
}

TEST_F(BakedSoundsSlow, NoTwoClipsAreTheSameSound) {
    // Every clip starts at its onset, so two takes of one recipe line up without searching for an offset.
    const auto likeness = [](std::span<const float> a, std::span<const float> b) {
        const std::size_t frames = std::min(a.size(), b.size());
        const double shared = std::inner_product(a.begin(), a.begin() + frames, b.begin(), 0.0);
        // Takes the energy of both clips in full although only the common part is multiplied
        // above, so a long tail that the other lacks lowers the likeness.
        const double energy = std::inner_product(a.begin(), a.end(), a.begin(), 0.0) *
                              std::inner_product(b.begin(), b.end(), b.begin(), 0.0);
        // Loudness cancels out: a copy at half volume still gives 0.5 / sqrt(0.25) = 1. The
        // absolute value makes an inverted copy count as the same sound too.
        return static_cast<float>(std::abs(shared) / std::sqrt(energy));
    };
    for (const char* folder : {"Audio/SFX", "Audio/Voice/Zarn", "Audio/Voice/Bosses"}) {
        const std::vector<ClipRef> clips = ClipsIn(folder);
        for (std::size_t first = 0; first < clips.size(); ++first) {
            // Starts after the first clip, so each pair is compared once and no clip with itself.
            // Three clips give three pairs.
            for (std::size_t second = first + 1; second < clips.size(); ++second) {
                EXPECT_LT(likeness(clips[first]->Samples(), clips[second]->Samples()), 0.95f)
                    << clips[first]->Name() << " and " << clips[second]->Name();
            }
        }
    }
}

TEST_F(BakedSoundsSlow, LoopsHaveNoSeamAndTheIntroRunsIntoTheLoop) {
    std::vector<ClipRef> loops(library.Ambience.begin(), library.Ambience.end());
    loops.insert(loops.end(), {library.MenuTheme, library.ArenaLoop});
    for (const ClipRef& loop : loops) {
        ASSERT_NE(loop, nullptr);
        SCOPED_TRACE(loop->Name());
        // An ASSERT, because SeamRoughness steps by two samples and would compare the wrong
        // neighbours in a mono clip.
        ASSERT_EQ(loop->Channels(), 2);
        EXPECT_TRUE(loop->IsStreamed());
        EXPECT_THAT(Peak(loop->Samples()), AllOf(Gt(0.05f), Lt(0.98f)));
        // Joins the clip's end to its own start, which is what is heard when it loops. The kink
        // there may be at most half as sharp again as those nearby.
        EXPECT_LT(SeamRoughness(*loop, *loop), 1.5f);
    }
    ASSERT_NE(library.ArenaIntro, nullptr);
    // Here the joint is the one from the intro to the loop, which the loop's own check doesn't
    // cover.
    EXPECT_LT(SeamRoughness(*library.ArenaIntro, *library.ArenaLoop), 1.5f);
    EXPECT_GT(std::min(library.MenuTheme->Length(), library.ArenaLoop->Length()), 60.0f);
}

TEST_F(BakedSoundsSlow, AStreamedLoopPlaysTheSameSamplesEveryTimeRound) {
    const ClipRef rain = library.Ambience[static_cast<std::size_t>(AmbienceLayer::StormRain)];
    ASSERT_NE(rain, nullptr);
    Engine::Mixer mixer;
    Engine::AudioSource source(mixer);
    source.SetClip(rain);
    source.SetLoop(true);
    source.Play();
    for (int round = 0; round < 3; ++round) {
        // As long as the clip, so each call renders exactly one round. If a round came out a
        // sample too long or too short, the next would be shifted and fail.
        std::vector<float> heard(rain->Samples().size());
        mixer.Render(heard);
        EXPECT_TRUE(std::ranges::equal(heard, rain->Samples())) << round;
    }
}

} // namespace
} // namespace Tarnwick::Audio
