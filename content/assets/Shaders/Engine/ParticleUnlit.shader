// Picture times tint times vertex colour, seen from both sides: particles, trails and decals.
@property color _BaseColor = 1 1 1 1 instanced
@property texture _BaseMap
@blend alpha
@cull off

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() { return ApplyFog(SampleColor(_BaseMap, vUv) * _BaseColor * vColor, vPosition); }
