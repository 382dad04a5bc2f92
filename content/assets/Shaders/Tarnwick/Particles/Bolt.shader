// Lightning that strikes the quad's centre from its top, and jumps twice before it thins away.
@queue 3011
@depthbias 1.0
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
// The sideways place of a path that is straight between random kinks.
float Path(float along, float seed) {
    return mix(Hash(vec2(along, seed)), Hash(vec2(along + 1.0, seed)), fract(along)) - 0.5;
}

vec4 Frag() {
    vec2 p = Centered();
    float seed = Seed() * 900.0 + floor(Life() * 3.0);
    float trunk = 0.26 * Path(p.y * 8.0 + 9.0, seed) * Saturate(p.y * 6.0);
    float width = 0.04 * (1.0 - Life()) * Saturate(p.y * 5.0 + 0.3) * Saturate((0.98 - p.y) * 4.0) - 0.004;
    float depth = min(width - abs(p.x - trunk), min(p.y + 0.02, 0.96 - p.y)) - 0.01 * Decay(0.7);
    return Inked(depth, 0.0, Cover(depth - 0.5 * abs(width)));
}
