// The crystal over a marked enemy: dark facets that light up in turn, cut by bright edges.
// u runs around its six sides; its belt lies between v = 0.35 and 0.62.
@property color _CoreColor = 0.09 0.02 0.14 0.94 instanced
@property color _BaseColor = 0.878 0.267 0.722 1 instanced
@property color _RimColor = 0.878 0.267 0.722 1 instanced
@property color _SecondaryColor = 0.22 0.91 1 1 instanced
@property color _EmissionColor = 1.27 0.39 1.05 1 instanced
@blend alpha
@cull back
@queue 3015

#include "Tarnwick/Include/Effects.glsl"

@vertex
// Seen from above a crystal is a mere lump, so it leans back to show the camera its full height.
vec3 LeanBack(vec3 direction) {
    vec3 right = SafeNormalize(vec3(uCameraForward.z, 0.0, -uCameraForward.x));
    vec3 ahead = cross(right, vec3(0.0, 1.0, 0.0));
    return right * dot(direction, right) + cross(uCameraForward, right) * direction.y + uCameraForward *
        dot(direction, ahead);
}

void Vert(inout Vertex v) {
    // A marked enemy is nearly always a wounded one, so the crystal stands clear above the health bar.
    const vec3 AboveTheBar = vec3(0.0, 0.35, 0.0);
    v.Position = v.ToWorld[3] + LeanBack(1.1 * (v.Position - v.ToWorld[3]) + AboveTheBar);
    v.Normal = LeanBack(v.Normal);
}

@fragment
vec4 Frag() {
    vec3 normal = SafeNormalize(vNormal);
    float lit = Saturate(0.35 + 0.9 * dot(normal, normalize(vec3(-0.7, 0.7, -0.1))));
    float grazing = 1.0 - abs(dot(normal, DirectionToCamera(vPosition)));
    float pulse = 0.5 + 0.5 * sin(5.0 * uTime);

    vec3 color = mix(_CoreColor.rgb, 1.1 * _BaseColor.rgb, 0.18 + 0.82 * lit * lit);
    color += _EmissionColor.rgb * (0.08 + 0.2 * pulse) * lit;
    color = mix(color, 1.4 * _RimColor.rgb, smoothstep(0.6, 0.85, grazing));
    color = mix(color, HotOf(_RimColor.rgb), smoothstep(0.88, 0.98, vUv.y));
    color = mix(color, 1.3 * _SecondaryColor.rgb, Falloff(0.02, 0.04, abs(vUv.y - 0.61)));
    return ApplyFog(vec4(Undimmed(color), _CoreColor.a), vPosition);
}
