/*
 * Passes requests for light, floating text, camera shake and hitstop on to the stage's own
 * systems. It keeps a reference to the stage, which must therefore outlive it.
 */
#include "game/arena/Spectacle.h"

#include "game/arena/ArenaStage.h"

namespace Tarnwick::Game {

Spectacle::Spectacle(ArenaStage& stage, Tarnwick::Audio::AudioManager& audio)
    : Audio(audio), Vfx(stage.Vfx), Effects(stage.Vfx, stage.Telegraphs), Hitstop(stage.TimeController), _stage(stage) {
}

Vec3 Spectacle::OnGround(Vec2 position) const {
    return ToWorld(position, _stage.Map->SampleHeight(position));
}

void Spectacle::Light(Vec3 position, const SpellLight& light) const {
    _stage.Atmosphere.TriggerSpellLight(position, light.Tint, light.Intensity, light.Range, light.Seconds);
}

void Spectacle::Callout(Vec3 position, std::string_view text, VFX::DamageNumberStyle style) const {
    _stage.DamageNumbers.Spawn(position, text, style);
}

void Spectacle::Shake(const Jolt& jolt) {
    // Without a rig the camera parts are skipped, but the hitstop below is still requested.
    if (Player::CameraRigController* rig = _stage.CameraRig) {
        if (jolt.Trauma != 0.0f) {
            rig->AddTrauma(jolt.Trauma);
        }
        if (jolt.FovPunch != 0.0f) {
            rig->AddFovPunch(jolt.FovPunch);
        }
        if (jolt.Kick != Vec3{}) {
            // The vector serves as direction and strength at once: {0, 0, 0.3} kicks along z with
            // a strength of 0.3.
            rig->AddDirectionalKick(jolt.Kick, Length(jolt.Kick));
        }
    }
    if (jolt.Hitstop > 0.0f) {
        Hitstop.Request(jolt.Hitstop);
    }
}

} // namespace Tarnwick::Game
