// The band that points an idle champion at the enemy: calm and faint, and flaring where the vertices' red is high.
// u runs around it; v is 0 at the inner edge, 0.86 at the outer and 1 at the end of the halo.
@property color _CalmColor = 0.482 0.247 0.894 1
@property color _DangerColor = 1 0.23 0.28 1
@property float _Visibility = 0
@property float _RevealProgress = 0
@blend alpha
@cull off
@queue 2990
@depthbias 0.6

#include "Tarnwick/Include/Effects.glsl"

@vertex
// Red is a number here, not a colour.
void Vert(inout Vertex v) { v.Color.rgb = LinearToSrgb(v.Color.rgb); }

@fragment
vec4 Frag() {
    const float OuterEdge = 0.86;
    float danger = smoothstep(0.05, 0.7, vColor.r);
    vec3 color = mix(_CalmColor.rgb, _DangerColor.rgb, danger);
    float inwards = OuterEdge - vUv.y;
    float inside = Cover(inwards);

    vec4 paint = vec4(0.0);
    Lay(paint, color, (0.16 + 0.5 * danger) * vUv.y * vUv.y * inside);
    Lay(paint, color, 0.4 * danger * (1.0 - vUv.y) / (1.0 - OuterEdge) * (1.0 - inside));
    float waves = 0.2 - Zigzag(vUv.y * 3.0 - 1.3 * uTime);
    Lay(paint, 1.2 * color, Cover(waves) * danger * vUv.y * inside);
    float edge = Pixels(inwards);
    float weight = 1.6 + 2.2 * danger;
    Lay(paint, InkOf(color), 0.7 * CoverPixels(min(edge, weight - edge) + 1.2));
    Lay(paint, mix(1.1 * color, 1.8 * color + 0.12, danger), CoverPixels(min(edge, weight - edge)));

    // It opens from the north and the south at once.
    float revealed = Saturate(8.0 * (1.125 * _RevealProgress - Zigzag(2.0 * vUv.x + 0.5)));
    return Finish(paint, _Visibility * revealed * (0.7 + 0.3 * danger));
}
