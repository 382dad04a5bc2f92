// A hooked spike that stands on the quad's centre, shoots up and sinks back.
@queue 3007
@depthbias 0.7
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float height = 0.96 * (1.0 - pow(1.0 - Saturate(Life() * 7.0), 3.0)) * (1.0 - Decay(0.6) * Decay(0.6)) + 1e-3;
    float up = p.y / height;
    p.x -= (Seed() - 0.5) * 0.55 * p.y * p.y;
    float width = 0.15 * (1.0 - up) * (0.4 + 0.6 * height) * (1.0 + 0.3 * fract(up * 2.5 + Seed() + 0.3 * sign(p.x)));
    float depth = min(width - abs(p.x), p.y + 0.06 - 0.45 * abs(p.x));
    return Inked(depth, Cover(p.x + 0.5 * width * (1.0 - 3.0 * up)),
        Cover(-0.45 * width - p.x) * smoothstep(0.05, 0.3, up));
}
