// The great wings of the champion's dive. The mesh is painted in greys: white burns, and dark is thin as smoke.
@property color _BaseColor = 0.68 0.34 1 0 instanced // alpha 0 hides them
@blend alpha

#include "Engine/Include/Fog.glsl"
#include "Engine/Include/Noise.glsl"

@vertex
void Vert(inout Vertex v) { v.Position = _BaseColor.a > 0.001 ? v.Position : vec3(0.0); }

@fragment
vec4 Frag() {
    float heat = sqrt(vColor.g);
    float shimmer = ValueNoise(vPosition.xz * 3.0 + vPosition.y * 2.0 + uTime * 3.0);
    vec3 color = _BaseColor.rgb * (0.08 + 0.3 * shimmer + 3.2 * heat * heat) + 0.7 * pow(heat, 4.0);
    return ApplyFog(vec4(color, _BaseColor.a * Saturate(0.45 + 0.7 * heat + 0.15 * shimmer)), vPosition);
}
