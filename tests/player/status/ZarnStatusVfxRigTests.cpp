/*
 * Follows the shield dome, doom aura and overdrive effects from the combat rules to what is seen
 * on the champion. Tests change the rules, then call Sync, which lets a frame pass before the rig
 * reads the rules; the outcome is read from scene objects, shader properties and particle counts.
 * Nothing appears until that Sync, so each test has to change the rules first. Several checks
 * depend on exact frame counts at 60 frames a second.
 */
#include "core/champion/ZarnCombatLogic.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "player/SkinnedChampionFixture.h"
#include "player/animation/LookProps.h"
#include "player/status/ZarnStatusVfxRig.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {
namespace {

namespace Props = VFX::ZarnShaderProps;
using testing::Optional;

class StatusRig : public Testing::SkinnedChampionTest {
protected:
    StatusRig() { Wear("zarn_classic"); }

    void Sync(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Game.RunFrames();
            Rig.Sync(Rules);
        }
    }

    // Shortens the cooldown first, so that a test can raise a second shield straight after the
    // first.
    void RaiseShield() {
        Rules.ReduceSpellCooldown(Core::SpellSlots::W, 100.0f);
        ASSERT_TRUE(Rules.TryCastSpell(Core::SpellSlots::W, {}));
    }
    // Twice what is left of the shield, so that none of it remains.
    void BreakShield() { Rules.TryTakeDamage(2.0f * Rules.CurrentShield(), false); }
    void Die() { Rules.TryTakeDamage(1e6f, false); }

    bool Shows(std::string_view name) const { return Champion.FindDescendant(name)->IsActiveInHierarchy(); }
    const Engine::PropertyBlock& Dome() const { return Part<Engine::Renderer>("ZarnShieldDome").Properties(); }
    int Shards() const { return Part<Engine::ParticleSystem>("Vfx_StatusBurstSparks").ParticleCount(); }
    // Counts enabled line renderers anywhere under the champion, whichever effect they belong to.
    std::size_t LiveArcs() const {
        const auto arcs = Champion.GetComponentsInChildren<Engine::LineRenderer>();
        return static_cast<std::size_t>(std::ranges::count_if(arcs, &Engine::Component::IsEnabled));
    }

    Core::ChampionStats Stats;
    Core::ZarnCombatLogic Rules{Stats};
    // Members are built in this order: the rig needs the animation driver, and both exist before
    // the constructor body puts on the skin.
    ZarnAnimationDriver& Animation = Champion.AddComponent<ZarnAnimationDriver>(Services);
    ZarnStatusVfxRig& Rig = Champion.AddComponent<ZarnStatusVfxRig>(Animation, Themes.ActiveZarnTheme());
};

TEST_F(StatusRig, TheShieldRisesFlinchesAndShatters) {
    const Engine::Transform& dome = Champion.FindDescendant("ZarnShieldDome")->GetTransform();
    EXPECT_FALSE(Shows("ZarnShieldDome"));
    RaiseShield();
    Sync(20);
    EXPECT_NEAR(dome.WorldScale().x, 2.35f, 0.06f);
    EXPECT_NEAR(dome.Position().y, 0.95f, 0.01f);
    EXPECT_THAT(Dome().GetFloat(Props::Dissolve), Optional(0.0f));

    // A scratch of 0.4 must not make the dome flinch, while a hit of 5 drives the pulse close to
    // its peak, less what fades within the frame.
    Rules.TryTakeDamage(0.4f, false);
    Sync();
    EXPECT_THAT(Dome().GetFloat(Props::Pulse), Optional(0.0f));
    Rules.TryTakeDamage(5.0f, false);
    Sync();
    EXPECT_THAT(Dome().GetFloat(Props::Pulse), Optional(testing::Gt(0.9f)));

    BreakShield();
    // The dome still shows 5 frames into the shatter and is gone after 17, a little under 0.3
    // seconds.
    Sync(5);
    EXPECT_TRUE(Shows("ZarnShieldDome"));
    EXPECT_EQ(Shards(), 26);
    Sync(12);
    EXPECT_FALSE(Shows("ZarnShieldDome"));
}

TEST_F(StatusRig, DeathRemovesAWholeShieldWithoutShards) {
    RaiseShield();
    Sync(20);
    // The shield is still whole at this moment, so its end must not look like a break.
    Die();
    Sync();
    EXPECT_FALSE(Shows("ZarnShieldDome"));
    EXPECT_EQ(Shards(), 0);
}

TEST_F(StatusRig, DeathOrAPauseEndsAShatterAtOnce) {
    for (const bool dies : {true, false}) {
        // The first round ends in death, so the rules have to start afresh. The pause comes last
        // because the time scale is not put back.
        Rules.ResetRun();
        RaiseShield();
        Sync(20);
        BreakShield();
        // Three frames in, the shatter would normally go on, as it is still visible after five.
        // One more Sync must end it.
        Sync(3);
        ASSERT_TRUE(Shows("ZarnShieldDome"));
        if (dies) {
            Die();
        } else {
            Game.GetTime().SetTimeScale(0.0f);
        }
        Sync();
        EXPECT_FALSE(Shows("ZarnShieldDome")) << dies;
    }
}

TEST_F(StatusRig, AShieldRaisedWhileItShattersRisesAfreshWithoutMoreShards) {
    RaiseShield();
    Sync(20);
    BreakShield();
    Sync(2);
    RaiseShield();
    Sync();
    // Still the 26 shards of the first break, not 52. The new dome starts from its own beginning:
    // in one frame dissolve falls from 0.78 by 5.6 / 60 to 0.687, and alpha climbs from 0 by 10 /
    // 60 to 0.167.
    EXPECT_EQ(Shards(), 26);
    EXPECT_THAT(Dome().GetFloat(Props::Dissolve), Optional(testing::FloatNear(0.78f - 5.6f / 60.0f, 0.001f)));
    EXPECT_THAT(Dome().GetFloat(Props::Alpha), Optional(testing::FloatNear(10.0f / 60.0f, 0.001f)));
}

TEST_F(StatusRig, DoomAndOverdriveFollowTheRules) {
    Rules.Doom().AddDoom(1.0f);
    Sync(15);
    EXPECT_TRUE(Shows("Vfx_DoomReadyAura"));
    EXPECT_GT(Part<Engine::ParticleSystem>("Vfx_DoomWisps").ParticleCount(), 0);
    EXPECT_THAT(Body().SlotProperties(EyeSlot).GetFloat(LookProps::DoomFactor), Optional(1.0f));
    // Doom alone lights no arcs; they belong to overdrive, which the massacre points below bring
    // on.
    EXPECT_EQ(LiveArcs(), 0U);

    Rules.Massacre().AddPoints(1000.0f);
    Sync(10);
    EXPECT_TRUE(Shows("Vfx_OverdriveAura"));
    EXPECT_GT(LiveArcs(), 0U);

    // Losing a single tier is enough to end overdrive. Arcs and overdrive aura go within the
    // frame, while the aura volume takes up to 13 frames to fade.
    Rules.Massacre().StepDownOneTier(false);
    Rules.Doom().ConsumeDoomForFear();
    Sync();
    EXPECT_EQ(LiveArcs(), 0U);
    EXPECT_FALSE(Shows("Vfx_OverdriveAura"));
    EXPECT_TRUE(Shows("Vfx_ZarnAuraVolume")) << "it fades";
    Sync(12);
    EXPECT_FALSE(Shows("Vfx_ZarnAuraVolume"));
}

TEST_F(StatusRig, WithoutItsAuthoredMaterialTheAuraVolumeMakesANamedOne) {
    // With the authored material present, the name below would say nothing about the fallback.
    ASSERT_EQ(Assets.Load<Engine::Material>(Props::MatAuraVolumetricRibbon), nullptr);
    EXPECT_EQ(Part<Engine::Renderer>("Vfx_ZarnAuraVolume").GetMaterial()->Name(), "Mat_ZarnAuraVol_Fallback");
}

TEST_F(StatusRig, ASkinRecoloursAStandingShieldAndAResetClearsEverything) {
    RaiseShield();
    Rules.Doom().AddDoom(1.0f);
    Sync(10);
    Wear("party");
    // No Sync lies between the switch and this check, so binding the skin must recolour a dome
    // that is already up.
    EXPECT_THAT(Dome().GetColor(Props::RimColor), Optional(Binding.ActiveVfxTheme().Palette.SpellWShieldRim));
    Wear("zarn_classic");
    // The classic skin removes the override instead of writing a default colour over it.
    EXPECT_FALSE(Dome().Has(Props::RimColor));

    // The rules still hold both shield and doom, so the visuals are checked before another Sync
    // can read them.
    Rig.ResetVisuals();
    for (const char* name : {"ZarnShieldDome", "Vfx_DoomReadyAura", "Vfx_ZarnAuraVolume"}) {
        EXPECT_FALSE(Shows(name)) << name;
    }
    EXPECT_EQ(Part<Engine::ParticleSystem>("Vfx_DoomWisps").ParticleCount(), 0);
    EXPECT_THAT(Body().SlotProperties(EyeSlot).GetFloat(LookProps::DoomFactor), Optional(0.0f));
}

} // namespace
} // namespace Tarnwick::Player
