#pragma once

namespace Tarnwick::Audio {

/// The moments at which a mini-boss speaks.
enum class BossVoiceCue { Spawn, Spell, Death };

} // namespace Tarnwick::Audio
