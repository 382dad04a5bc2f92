// A stroke of ink with bright, fraying edges: trails and beams, and the straight ground warnings. u runs along it.
@property color _CoreColor = 0.035 0.016 0.078 0.95 instanced
@property color _EdgeColor = 0.482 0.247 0.894 1 instanced
@property color _BaseColor = 1 1 1 1 instanced
@property float _EdgeIntensity = 3.2 instanced
@property float _EdgeWidth = 0.36 instanced // a share of the half width
@property float _Breakup = 0.44 instanced
@property float _HeadFade = 0.02 instanced // the share of the length that fades in from u = 0
@property float _Alpha = 1 instanced
@property float _IsWarning = 0
@property float _IsOutline = 0 // of a warning
@switch WARNING = _IsWarning
@switch OUTLINE = _IsOutline
@blend alpha
@cull off
@queue 3005

#include "Tarnwick/Include/Warning.glsl"

VARYING vec2 vSize; // a warning's length and width, in metres

@vertex
void Vert(inout Vertex v) { vSize = vec2(length(v.ToWorld[2]), length(v.ToWorld[0])); }

@fragment
vec4 Warning(vec3 edge, float head) {
    vec2 place = vUv * vSize;
    vec2 toEdges = min(place, vSize - place);
    float depth = min(toEdges.x, toEdges.y);
#ifdef OUTLINE
    return WarningOutline(depth, edge);
#else
    vec4 paint = WarningFill(depth * 2.5, _CoreColor, _EdgeColor.rgb);
    float chevrons = 0.16 - Zigzag((place.x - 0.8 * toEdges.y - 3.0 * uTime) / 1.6);
    Lay(paint, _EdgeColor.rgb, 0.42 * Cover(min(chevrons, toEdges.y - 0.2 * vSize.y)));
    paint *= head * (1.0 - _Breakup * ValueNoise(place * vec2(1.0, 6.0)));
    LayWarningEdge(paint, depth, min(0.25 * _EdgeWidth * vSize.y, 0.1), edge);
    return paint;
#endif
}

vec4 Stroke(vec3 edge, float head) {
    float bristles = ValueNoise(vec2(vUv.x * 7.0 - uTime * 9.0, vUv.y * 6.0));
    // The brush runs dry as the vertex colour fades.
    float depth = 0.94 - abs(2.0 * vUv.y - 1.0) - _Breakup * bristles * (2.2 - vColor.a);
    // Both ends are rounded, like the marks of a brush.
    float tip = max(Saturate(1.0 - vUv.x / max(4.0 * _HeadFade, 1e-4)), Saturate(14.0 * vUv.x - 13.0));
    depth -= 0.8 * tip * tip;
    float core = depth - _EdgeWidth * (0.3 + bristles);

    vec4 paint = vec4(0.0);
    Lay(paint, _CoreColor.rgb, _CoreColor.a * CoverPixels(Pixels(depth) + 1.0));
    Lay(paint, 0.3 * _EdgeColor.rgb, Cover(min(depth, 0.16 - core)));
    Lay(paint, edge, Cover(min(depth, -core)));
    return paint * head;
}

vec4 Frag() {
    vec3 edge = Glow(_EdgeColor.rgb, _EdgeIntensity);
    float head = Saturate(vUv.x / max(_HeadFade, 1e-4));
#ifdef WARNING
    return Finish(Warning(edge, head), _Alpha);
#else
    vec4 tint = _BaseColor * vColor;
    return Finish(Stroke(edge, head) * vec4(tint.rgb, 1.0), _Alpha * tint.a);
#endif
}
