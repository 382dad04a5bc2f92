// A bead of experience: dark glass around a core that throbs, and blooms at its brightest.
@property color _BaseColor = 0.361 0.902 0.596 1

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() {
    vec3 normal = normalize(vNormal);
    float facing = Saturate(dot(normal, DirectionToCamera(vPosition)));
    float throb = 0.5 + 0.5 * sin(uTime * 5.0 + vPosition.x * 1.3 + vPosition.z * 1.7);

    vec3 color = _BaseColor.rgb * mix(0.08, 1.0, smoothstep(0.35, 0.7, facing));
    color += (_BaseColor.rgb + 0.35) * smoothstep(0.82, 1.0, facing) * (0.7 + 0.9 * throb);
    return ApplyFog(vec4(color, 1.0), vPosition);
}

@pass Shadow
