// The brushwork that all combat effects share: crisp shapes in flat bands, laid over each other like paint.
// Nothing here adds light to what is behind it, so no heap of effects burns out to white.
//
// A shape is given by its depth: positive inside, negative outside, in any unit that changes smoothly.
#include "Engine/Include/Fog.glsl"
#include "Engine/Include/Noise.glsl"
#include "Tarnwick/Include/Weather.glsl"

#ifdef FRAGMENT

// A depth in pixels of a screen 720 high, so that lines keep their weight at any resolution.
float Pixels(float depth) { return depth / max(length(vec2(dFdx(depth), dFdy(depth))), 1e-6) * 720.0 * uScreen.w; }
float CoverPixels(float pixels) { return Saturate(pixels * uScreen.y / 720.0 + 0.5); }
// 1 inside the shape and 0 outside, with an edge one pixel wide.
float Cover(float depth) { return CoverPixels(Pixels(depth)); }
float Line(float offset, float halfWidth) {
    return CoverPixels(Pixels(offset + halfWidth)) * CoverPixels(Pixels(halfWidth - offset));
}

// Eases from 1 at `near` to 0 at `far`.
float Falloff(float near, float far, float x) { return 1.0 - smoothstep(near, far, x); }

vec2 Centered() { return 2.0 * vUv - 1.0; }
vec2 Turned(vec2 p, float angle) {
    return vec2(cos(angle) * p.x - sin(angle) * p.y, sin(angle) * p.x + cos(angle) * p.y);
}
// Clockwise from +y, in -Pi..Pi.
float Bearing(vec2 p) { return atan(p.x, p.y + 1e-6); }
// 0 at whole numbers and 1 half-way between them.
float Zigzag(float x) { return 1.0 - abs(2.0 * fract(x) - 1.0); }

// Intensities run from about 2.5 to 8.5: enough for bloom, never enough to lose the hue.
vec3 Glow(vec3 color, float intensity) { return color * (0.55 + 0.2 * intensity); }
vec3 InkOf(vec3 color) { return color * 0.045 + vec3(0.003, 0.0015, 0.007); }
// The hot middle of a stroke. Dark colours only gain a sheen.
vec3 HotOf(vec3 color) {
    float brightness = smoothstep(0.05, 0.5, MaxOf(color));
    return mix(color * 3.5, mix(color / max(MaxOf(color), 1e-3), vec3(1.0), 0.42) * 1.35, brightness);
}

// Blended in linear light, thin ink would barely stain bright ground, so the darker a colour the more it covers.
vec4 Present(vec4 color) {
    float alpha = Saturate(color.a);
    float darkness = Falloff(0.03, 0.35, MaxOf(color.rgb));
    return ApplyFog(vec4(Undimmed(color.rgb), alpha + darkness * alpha * (1.0 - alpha)), vPosition);
}

// `paint` starts clear and holds premultiplied colour.
void Lay(inout vec4 paint, vec3 color, float alpha) { paint = mix(paint, vec4(color, 1.0), Saturate(alpha)); }
vec4 Finish(vec4 paint, float alpha) { return Present(vec4(paint.rgb / max(paint.a, 1e-4), paint.a * alpha)); }

// A circle of `count` glyphs, each of its own strokes. `across` runs from -1 to 1 over their height.
float Runes(float bearing, float across, float count) {
    float along = bearing / Tau * count;
    float kind = Hash(vec2(mod(floor(along), count), 3.0));
    vec2 p = vec2((fract(along) - 0.5) * 3.6 * (fract(kind * 17.0) < 0.5 ? -1.0 : 1.0), across);
    float stem = abs(p.x + 0.5 * step(0.5, kind));
    float branch = kind < 0.3 ? abs(abs(p.x) + abs(p.y) - 0.9) : abs(p.y - 0.9 * abs(p.x) + fract(kind * 7.0) - 0.2);
    float stroke = min(kind < 0.3 ? length(p) : stem, 0.72 * branch);
    return Falloff(0.14, 0.3, stroke) * Falloff(0.9, 1.1, max(abs(p.x), abs(p.y)));
}

#endif
