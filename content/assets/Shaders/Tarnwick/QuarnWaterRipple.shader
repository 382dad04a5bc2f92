// A ring on the river, as bright as the foam around it.
@property color _BaseColor = 1 1 1 0.65 instanced
@property texture _BaseMap
@blend alpha
@depthbias 0.12
@queue 2930

#include "Tarnwick/Include/Tones.glsl"

@fragment
vec4 Frag() {
    vec4 ring = texture(_BaseMap, vUv) * _BaseColor;
    // The rings spend most of their lives faint, and would be lost on painted water.
    return ApplyFog(vec4(ring.rgb * mix(LitTone(), vec3(0.8, 1.0, 1.0), 0.5) * GlowGain(), 2.0 * ring.a), vPosition);
}
