#pragma once

#include "game/arena/HitstopGate.h"
#include "game/fight/CombatEffects.h"
#include "vfx/combat/DamageNumberPool.h"

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Game {

class ArenaStage;

struct SpellLight {
    Color Tint;
    float Intensity = 0.0f;
    float Range = 0.0f;
    float Seconds = 0.0f;
};

/// What a blow does to the camera and the clock. A part that is 0 is left out.
struct Jolt {
    float Trauma = 0.0f;
    float FovPunch = 0.0f;
    Vec3 Kick{}; ///< its length is in metres
    float Hitstop = 0.0f;
};

/// Every way the arena has of making an event seen, heard and felt.
class Spectacle {
public:
    Spectacle(ArenaStage& stage, Tarnwick::Audio::AudioManager& audio);

    Vec3 OnGround(Vec2 position) const;
    void Light(Vec3 position, const SpellLight& light) const;
    void Callout(Vec3 position, std::string_view text, VFX::DamageNumberStyle style) const;
    void Shake(const Jolt& jolt);

    Tarnwick::Audio::AudioManager& Audio;
    VFX::VfxPoolManager& Vfx;
    const CombatEffects Effects;
    HitstopGate Hitstop;

private:
    const ArenaStage& _stage;
};

} // namespace Tarnwick::Game
