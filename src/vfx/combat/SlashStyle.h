#pragma once

namespace Tarnwick::VFX {

/// The first three are the steps of the attack chain, in order.
enum class SlashStyle { First, Second, Heavy, DashStrike, Empowered };

} // namespace Tarnwick::VFX
