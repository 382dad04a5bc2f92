// Picture times tint times vertex colour. Premultiplied, it reads as added light but also dims what is behind it,
// so that a heap of flashes settles on their colour instead of climbing to white.
@property color _BaseColor = 1 1 1 1 instanced
@property texture _BaseMap
@blend alpha
@cull off
@depthbias 0.35

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    vec4 color = SampleColor(_BaseMap, vUv) * _BaseColor * vColor;
#ifdef BLEND_PREMULTIPLIED
    return ApplyFog(vec4(Undimmed(color.rgb) * color.a, 0.85 * color.a), vPosition);
#else
    return Present(color);
#endif
}
