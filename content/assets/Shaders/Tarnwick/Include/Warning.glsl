// How danger is marked on the ground, whatever its shape. A bright line lies just inside the true edge, between
// two of ink, so that it shows on pale sand and on dark grass, by day and by night.
#include "Tarnwick/Include/Effects.glsl"

#ifdef FRAGMENT

// The wash of colour thins out as `inwards` goes from 0 to about 2. A near-black core darkens the ground, while the
// slightly lighter one of the growing fill is raised to a glow.
vec4 WarningFill(float inwards, vec4 core, vec3 edge) {
    vec4 paint = vec4(0.0);
    Lay(paint, core.rgb * mix(1.0, 8.0, smoothstep(0.012, 0.025, MaxOf(core.rgb))), core.a * (2.0 - core.a));
    Lay(paint, edge, 0.09 + 0.36 / (1.0 + 5.0 * inwards * inwards));
    return paint * Cover(inwards);
}

void LayWarningEdge(inout vec4 paint, float depth, float width, vec3 color) {
    float fromOutside = Pixels(depth);
    float toInside = max(Pixels(width - depth), 2.6 - fromOutside);
    Lay(paint, InkOf(color), 0.92 * CoverPixels(min(fromOutside, toInside) + 1.6));
    Lay(paint, color, CoverPixels(min(fromOutside, toInside)));
    Lay(paint, HotOf(color), 0.55 * CoverPixels(min(fromOutside, 1.6 - fromOutside)));
}

vec4 WarningOutline(float depth, vec3 color) {
    vec4 paint = vec4(0.0);
    LayWarningEdge(paint, depth, 0.0, color);
    return 0.85 * paint;
}

#endif
