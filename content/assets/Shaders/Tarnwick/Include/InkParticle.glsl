// What the curated effects' particles share. Each shader draws one shape in the particle's own colour, which is how
// skins recolour them, and wears it away over the particle's life instead of fading it.
@blend alpha
@cull off
#include "Tarnwick/Include/Effects.glsl"

#ifdef FRAGMENT

float Life() { return vExtra.x; }
// The particle's own number, in 0..1.
float Seed() { return vExtra.y; }
// Rises from 0 at `start` to 1 at death.
float Decay(float start) { return Saturate((Life() - start) / (1.0 - start)); }

// An outline of ink, the body, its shaded part and its hot part; the last two are covers.
vec4 Inked(float depth, float shade, float hot) {
    float pixels = Pixels(depth);
    vec3 body = mix(vColor.rgb * mix(1.15, 0.4, shade), HotOf(vColor.rgb), hot);
    return ApplyFog(vec4(mix(InkOf(vColor.rgb), body, CoverPixels(pixels)), CoverPixels(pixels + 1.1) * vColor.a),
        vPosition);
}

#endif
