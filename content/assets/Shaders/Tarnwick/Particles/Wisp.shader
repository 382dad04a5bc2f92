// An upright tongue of flame.
@queue 3007
@depthbias 0.8
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float up = Saturate(p.y * 0.54 + 0.5);
    p.x += 0.26 * up * sin(5.0 * up - 9.0 * Life() + Seed() * 40.0);
    float depth = 1.25 * sqrt(up) * (1.0 - up) * (1.0 - 0.4 * up) - abs(p.x) - 0.03 - 0.42 * Decay(0.55);
    return Inked(depth, 0.0, Cover(depth - 0.1 - 0.42 * up));
}
