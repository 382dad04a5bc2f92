// A faceted splinter with its blunter end at u = 0, the head of a stretched particle.
@queue 3010
@depthbias 0.8
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float depth = 0.8 * min((p.x + 0.94) / 0.55, (0.94 - p.x) / 1.33) - abs(p.y);
    return Inked(depth, 0.0, Cover(min(p.y + 0.1, depth - 0.16)));
}
