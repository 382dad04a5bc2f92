// A billow of smoke or flame, lit from above, that is eaten away from below.
@queue 3003
@depthbias 1.0
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float lobes = abs(sin(2.5 * Bearing(p) + Seed() * 30.0));
    float lumps = ValueNoise(p * 2.1 + Seed() * 90.0);
    float body = 0.62 + 0.17 * lobes + 0.14 * lumps - length(p);
    float bite = distance(p, vec2(Seed() - 0.5, -0.7)) + 0.35 * lumps - 2.15 * Decay(0.3);
    float light = distance(p, vec2(-0.18, 0.3)) - 0.16 * lobes - 0.2 * lumps;
    return Inked(min(body, bite), Cover(light - 0.52), Cover(0.2 - 0.9 * Life() - light));
}
