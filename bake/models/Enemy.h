#pragma once

// Everything an enemy's recipe needs.
#include "bake/driver/Job.h"
#include "bake/studio/Noise.h"
#include "bake/studio/motion/Gait.h"
#include "bake/studio/sculpt/Sculpture.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// Sets the triangle budgets.
enum class EnemyBuild { Small, Large, Boss };

/// The numbers repeat the kind's preset; tests/content holds the baked template against it.
struct EnemyDesign {
    /// The archetype's name.
    std::string Name;
    EnemyBuild Build = EnemyBuild::Small;
    float Height = 1.0f;
    float Radius = 0.5f;
    /// The speed at which the run clip's feet keep pace with the ground.
    float RunSpeed = 1.0f;
    /// Adds the crack in the ground that the Baron rises from.
    bool HasFissure = false;
};

/// Writes the model, its template with the overlay children, and its contact sheets. The clips are named for their
/// roles: "idle" first, then any of "run", "attack", "spell", "stun", "burrow" and "death".
void WriteEnemy(Job& job, const EnemyDesign& design, const Sculpture& body, const std::vector<Clip>& clips);

/// An attack as the poses it passes through, each relative to the stance that the creature idles in.
struct Blow {
    /// The preset's wind-up, in seconds. The strike lands as it ends.
    float Windup = 0.5f;
    /// Whether the game opens the attack with the spell clip, as it does all but the melee strike and the caster's orb.
    bool OpensWithSpell = true;
    Pose Stance;
    /// Drawn back as far as it goes.
    Pose Coil;
    Pose Strike;
    /// Just after: the follow-through, or the recoil. Without one the strike eases off.
    std::optional<Pose> After;
};

/// The game plays an opening spell clip for 0.45 s and then, if the wind-up is still running, the attack clip from its
/// start. So for a slow blow the spell clip draws back and the attack clip strikes; otherwise each is the whole blow.
Clip AttackClip(const Blow& blow);
Clip SpellClip(const Blow& blow);

} // namespace Tarnwick::Bake
