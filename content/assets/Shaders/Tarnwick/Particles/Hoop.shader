// A circle drawn with a loaded brush, which runs dry.
@queue 3005
@depthbias 0.4
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float r = length(p);
    float load = ValueNoise(p / max(r, 1e-3) * 2.3 + Seed() * 60.0);
    float width = 0.17 * (0.35 + load) * (1.0 - Life()) - 0.07 * Life() * (1.0 - load) - 0.06 * Decay(0.7);
    float inwards = 0.95 - r;
    return Inked(min(inwards, width - inwards), Cover(inwards - 0.68 * width), Cover(0.3 * width - inwards));
}
