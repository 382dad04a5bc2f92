/*
 * Checks the champion's lines, the boss barks and the clips that a skin puts in place of the
 * common ones, all through the manager. The history tells which clip was chosen and whether it was
 * borrowed, while the mixer tells its gain. For the skin tests a fixture builds two skins:
 * "classic", which serves as the fallback, and "fancy", which brings its own clips and rules. A
 * request can be refused by a cooldown or by another speaker, so the order of calls and the time
 * between them matter.
 */
#include "audio/AudioRig.h"
#include "audio/SkinAudioBinding.h"
#include "audio/ZarnVoiceDirector.h"
#include "skins/ResolvedCharacterSkin.h"

namespace Tarnwick::Audio {
namespace {

using namespace Core::Skins;
using Core::EnemyArchetypeId;
using Voices = AudioRig;

constexpr float Tolerance = 1e-4f;

TEST_F(Voices, TheManagerShowsItsVoiceDirectorAndTheArenaTheme) {
    Add("Voice/Zarn/vo_idle_01");
    Add("Music/Arena/ArenaTheme_Intro");
    Start();
    EXPECT_TRUE(audio->VoiceDirector().HasCategory("vo_idle"));
    EXPECT_FALSE(audio->VoiceDirector().HasCategory("vo_dash"));
    EXPECT_FALSE(audio->VoiceDirector().IsSpeaking(runtime.GetTime().UnscaledNow()));
    // There are no lines for the start of a run, so this plays the idle one.
    ASSERT_TRUE(audio->TryPlayZarnVoice(ZarnVoiceEvent::RunStart));
    EXPECT_TRUE(audio->VoiceDirector().IsSpeaking(runtime.GetTime().UnscaledNow()));

    ASSERT_NE(audio->ArenaIntroClip(), nullptr);
    EXPECT_EQ(audio->ArenaIntroClip()->Name(), "ArenaTheme_Intro");
    EXPECT_EQ(audio->ArenaLoopClip(), nullptr);
}

TEST_F(Voices, AnEventWithoutLinesBorrowsIdleOnesAndSilenceBringsThemToo) {
    Add("Voice/Zarn/vo_idle_01");
    Add("Voice/Zarn/vo_spell_r2");
    Start();
    audio->ResetForNewRun();
    EXPECT_TRUE(audio->TryPlayZarnVoice(ZarnVoiceEvent::RunStart));
    EXPECT_EQ(LastLine(), "vo_idle_01");
    EXPECT_EQ(audio->Skin().TryResolveVoice(ZarnVoiceEvent::SpellR2).value().Clips.size(), 1U);

    for (int second = 1; second <= 29; ++second) {
        Run(1.0f);
        audio->TickZarnIdleVoice(true);
        // Ticks once a second. No taunt may come before second 19, and one must have come by
        // second 29.
        EXPECT_TRUE(second >= 19 || audio->History().TotalVoicePlayedCount == 1);
    }
    EXPECT_EQ(audio->History().LastPlayedVoiceEvent, ZarnVoiceEvent::IdleTaunt);
}

TEST_F(Voices, ABossBarksEverySevenSecondsButAlwaysAnnouncesItself) {
    Add("Voice/Bosses/boss_drevik_spell_01");
    Add("Voice/Bosses/boss_drevik_spawn", 3.0f, 0.5f);
    Add("Voice/Zarn/vo_death_01", 1.0f, 0.0f);
    Start();
    const auto speak = [&](BossVoiceCue cue) { return audio->TryPlayBossVoice(EnemyArchetypeId::MiniBossDrevik, cue); };

    // A boss or a cue without clips is refused, and the refusals do not hold up the bark that
    // follows.
    EXPECT_FALSE(audio->TryPlayBossVoice(EnemyArchetypeId::BossElementalDragon, BossVoiceCue::Spawn));
    EXPECT_FALSE(speak(BossVoiceCue::Death));
    EXPECT_TRUE(speak(BossVoiceCue::Spell));
    EXPECT_NEAR(Listen(), 0.5632f, Tolerance);
    EXPECT_TRUE(speak(BossVoiceCue::Spawn));
    Run(6.9f);
    // The wait runs from the spell bark at 0 s: 6.9 s is too early, and 7.1 s would be enough.
    EXPECT_FALSE(speak(BossVoiceCue::Spell));
    Run(0.2f);

    audio->TryPlayZarnVoice(ZarnVoiceEvent::Death);
    // The seven seconds are over, so it is the champion's line that holds this bark back. The
    // spawn line gets through all the same, but at 0.42 of its volume.
    EXPECT_FALSE(speak(BossVoiceCue::Spell));
    EXPECT_TRUE(speak(BossVoiceCue::Spawn));
    Run(0.1f);
    EXPECT_NEAR(Listen(), 0.2816f * 0.42f, Tolerance);
    Run(3.0f);
    // Only 3.1 s after the spawn line, so announcing itself does not start the boss's wait again.
    EXPECT_TRUE(speak(BossVoiceCue::Spell));
}

struct SkinAudio : AudioRig {
    static SkinDefinitionRef Define(std::string id, const SkinAudioProfileSO* profile) {
        auto skin = std::make_shared<CharacterSkinDefinitionSO>();
        skin->SkinId = std::move(id);
        // Each skin gets its own copy of the profile. Without a profile the pointer stays null,
        // which stands for a skin that has no audio of its own.
        skin->AudioProfile = profile != nullptr ? std::make_shared<SkinAudioProfileSO>(*profile) : nullptr;
        return skin;
    }

    SkinAudio() {
        Add("SFX/sfx_dash");
        Add("SFX/sfx_recall_complete");
        Add("Voice/Zarn/vo_death_01");
        // Takes the place of Start, so that the skin is given at construction and no scene is
        // loaded. The clips have to be added first. The skins declared further down are ready by
        // now, since member initialisers run before the constructor's body.
        audio.emplace(runtime.GetContext(), ResolvedCharacterSkin(classic, classic));
        audio->SetVolumes(1, 1, 1, 1, 1);
    }

    const SkinAudioProfileSO classicAudio{.SfxOverrides = {{"sfx_recall_start", {Clip("hum", 4.0f)}, 0.5f}}};
    const SkinAudioProfileSO fancyAudio{
        .VoiceGainMultiplier = 0.5f,
        .VoiceOverrides = {{.EventKey = SkinVoiceEventKey::BasicAttack,
                            .Clips = {Clip("fancy_grunt")},
                            .CooldownOverrideSeconds = 99.0f},
                           {.EventKey = SkinVoiceEventKey::RunStart,
                            .Clips = {Clip("fancy_hello")},
                            .PriorityOverride = SkinVoicePriority::Immediate}},
        .SfxOverrides = {{"sfx_dash", {Clip("fancy_dash")}}},
    };
    // Members are initialised in the order of declaration, so the skins must stay below the
    // profiles they copy, and `fancy` below `classic`.
    const SkinDefinitionRef classic = Define("classic", &classicAudio);
    const ResolvedCharacterSkin fancy{Define("fancy", &fancyAudio), classic};
};

TEST_F(SkinAudio, ASkinsOwnClipsComeFirstWithItsGainAndRules) {
    audio->ApplySkinAudioProfile(fancy);
    EXPECT_TRUE(audio->TryPlayZarnVoice(ZarnVoiceEvent::RunStart));
    EXPECT_TRUE(audio->TryPlayZarnVoice(ZarnVoiceEvent::RunStart)) << "an immediate line has no cooldown";
    EXPECT_FALSE(audio->History().LastVoiceUsedFallback);
    // Half of the usual 0.88, through the skin's VoiceGainMultiplier. The second line replaced the
    // first, or their levels would have added up.
    EXPECT_NEAR(Listen(), 0.44f, Tolerance);

    Run(30.0f);
    // An ordinary line can also be refused by chance. A hundred refusals in a row show that the
    // skin's cooldown of 99 s is at work, of which only 30 s have passed.
    for (int attack = 0; attack < 100; ++attack) {
        ASSERT_FALSE(audio->TryPlayZarnVoice(ZarnVoiceEvent::BasicAttack));
    }
    audio->TryPlayZarnVoice(ZarnVoiceEvent::Death);
    // Neither skin has a death line, so the common clip is used and marked as a fallback.
    EXPECT_EQ(LastLine(), "vo_death_01");
    EXPECT_TRUE(audio->History().LastVoiceUsedFallback);

    audio->PlaySfx("sfx_dash");
    EXPECT_EQ(LastCueClip(), "fancy_dash");
    audio->ClearSkinAudioProfile();
    Run(1.0f);
    audio->PlaySfx("sfx_dash");
    EXPECT_EQ(LastCueClip(), "sfx_dash");
}

TEST_F(SkinAudio, OnlyAChangeOfSkinSilencesTheChampion) {
    audio->TryPlayZarnVoice(ZarnVoiceEvent::Death);
    audio->StartRecallAudio();
    audio->PlaySfx("sfx_dash");
    // The id differs only in case from the current one, so the skin counts as unchanged and
    // nothing is stopped.
    audio->ApplySkinAudioProfiles("CLASSIC", nullptr, classic->AudioProfile);
    EXPECT_TRUE(audio->IsZarnVoicePlaying() && audio->IsRecallAudioPlaying());

    audio->ApplySkinAudioProfile(fancy);
    // Complete silence means that the dash cue was cut off as well as the line and the recall.
    EXPECT_EQ(Listen(), 0.0f);
}

TEST_F(SkinAudio, TheRecallComesFromProfilesAlone) {
    EXPECT_TRUE(audio->StartRecallAudio(" "));
    EXPECT_FALSE(audio->History().LastRecallUsedFallback);
    EXPECT_NEAR(Listen(), 0.42f, Tolerance);
    // A common "sfx_recall_complete" clip exists, but no profile names it, so nothing plays. The
    // call still ends the recall hum.
    EXPECT_FALSE(audio->PlayRecallCompleteAudio());
    EXPECT_FALSE(audio->IsRecallAudioPlaying());

    // The first skin has a profile without a recall and the second has no profile. Both borrow the
    // hum from "classic", which the history marks as a fallback.
    for (const ResolvedCharacterSkin& skin : {fancy, ResolvedCharacterSkin(Define("plain", nullptr), classic)}) {
        audio->ApplySkinAudioProfile(skin);
        EXPECT_TRUE(audio->StartRecallAudio());
        EXPECT_TRUE(audio->History().LastRecallUsedFallback);
        EXPECT_FALSE(audio->PlayRecallCompleteAudio(""));
        EXPECT_FALSE(audio->IsRecallAudioPlaying());
    }
}

} // namespace
} // namespace Tarnwick::Audio
