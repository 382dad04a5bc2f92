// Picture times tint times vertex colour. Opaque, unless the material gives it a blend mode.
@property color _BaseColor = 1 1 1 1 instanced
@property texture _BaseMap
@switch BASE_MAP = _BaseMap

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() {
    vec4 color = _BaseColor * vColor;
#ifdef BASE_MAP
    color *= SampleColor(_BaseMap, vUv);
#endif
    return ApplyFog(color, vPosition);
}

@pass Shadow
