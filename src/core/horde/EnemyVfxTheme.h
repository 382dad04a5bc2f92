#pragma once

namespace Tarnwick::Core {

/// The colours of an enemy's warnings, beams, hazard zones, impacts and death.
enum class EnemyVfxTheme { ChaosFire, VoidPurple, GildforgeMecha, ToxicAcid, CrimsonBlood, EarthTempest };

} // namespace Tarnwick::Core
