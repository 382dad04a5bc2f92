// A horned, howling sprite with a tail of smoke: the face of fear.
@queue 3009
@depthbias 1.2
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    vec2 p = Centered();
    float down = Saturate((0.3 - p.y) / 1.25);
    p.x += 0.24 * down * down * sin(6.0 * down - 12.0 * Life() + Seed() * 40.0);
    float body = p.y > 0.3 ? 0.58 - length((p - vec2(0.0, 0.3)) * vec2(1.0, 1.35)) : 0.6 *
        (1.0 - smoothstep(0.0, 1.0, down)) - 0.02 - abs(p.x);
    vec2 horn = Turned(vec2(abs(p.x), p.y) - vec2(0.36, 0.45), 0.55);
    body = max(body, min(0.42 * (0.58 - horn.y) - abs(horn.x), horn.y));
    body -= 0.75 * Decay(0.6) * (0.8 + 0.5 * ValueNoise(p * 4.0 + Seed() * 50.0));

    vec2 eye = vec2(abs(p.x), p.y) - vec2(0.25, 0.4);
    float eyes = min(0.18 - length(eye), 0.55 * eye.x + 0.02 - eye.y);
    float gape = (0.08 + 0.14 * Saturate(Life() * 3.0)) * (1.0 - p.x * p.x / 0.14);
    float mouth = gape - abs(p.y + 0.08) - 0.09 * Zigzag(p.x * 5.0);

    vec4 mask = Inked(body, Cover(-0.35 - p.y + 0.4 * abs(p.x)), Cover(body - 0.12 + 0.45 * (p.y - 0.3)));
    return vec4(mix(mask.rgb, InkOf(vColor.rgb), Cover(max(eyes, mouth))), mask.a);
}
