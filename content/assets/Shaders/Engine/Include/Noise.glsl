// Noise for effects, all in 0..1.

float Hash(vec2 p) {
    uvec2 bits = uvec2(ivec2(floor(p))) * uvec2(0x9e3779b1u, 0x85ebca77u);
    uint mixed = (bits.x ^ (bits.y >> 7u) ^ bits.y) * 0xc2b2ae3du;
    mixed = (mixed ^ (mixed >> 15u)) * 0x27d4eb2fu;
    return float(mixed >> 8u) / 16777216.0;
}

// One feature to the unit.
float ValueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}

float FractalNoise(vec2 p) {
    return 0.57 * ValueNoise(p) + 0.29 * ValueNoise(p * 2.03 + 17.0) + 0.14 * ValueNoise(p * 4.11 + 43.0);
}
