// A four-pointed glint.
@queue 3013
@depthbias 1.5
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = abs(Centered()) * vec2(1.25, 1.0) + 1e-3;
    float pinch = mix(0.52, 0.4, Life());
    float depth = 0.94 - pow(pow(p.x, pinch) + pow(p.y, pinch), 1.0 / pinch);
    return Inked(depth, 0.0, Cover(depth - 0.38));
}
