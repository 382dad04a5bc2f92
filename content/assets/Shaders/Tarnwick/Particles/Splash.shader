// A ragged crown of points that opens from the middle, and leaves only their tips.
@queue 3006
@depthbias 0.5
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    const float Points = 11.0;
    vec2 p = Centered();
    float r = length(p);
    float around = (Bearing(p) / Tau + 0.5) * Points;
    float reach = Hash(vec2(mod(floor(around), Points), Seed() * 512.0));
    float point = Zigzag(around);
    float rim = 0.46 + (0.18 + 0.33 * reach) * point * point;
    float hollow = mix(-0.1, 0.5 + 0.4 * point * point, sqrt(Life()));
    float inside = (r - hollow) / max(rim - hollow, 1e-3);
    return Inked(min(rim - r, r - hollow), Cover(inside - 0.68), Cover(0.3 - inside));
}
