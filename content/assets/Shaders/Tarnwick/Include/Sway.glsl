// Gusts that roll over the moor. The player can still them in the settings.
@global float _QuarnFoliageSwayScale = 1
@global float _QuarnFoliageSwaySet = 0

#include "Tarnwick/Include/Weather.glsl"

// About a metre long in a breeze; scale it by how freely the vertex moves.
vec3 Sway(vec3 position) {
    float phase = 1.7 * uTime - 0.45 * dot(position, Downwind);
    float gust = sin(phase) + (0.3 + 0.4 * Wind()) * sin(2.3 * phase + 1.9 * position.z) + 0.5 * Wind();
    return Downwind * gust * (0.6 + 2.0 * Wind()) * mix(1.0, _QuarnFoliageSwayScale, _QuarnFoliageSwaySet);
}
