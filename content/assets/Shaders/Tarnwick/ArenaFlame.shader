// Solid tongues of fire, in their vertex colours. They lick more the higher they are above the object's origin.
#include "Engine/Include/Fog.glsl"
#include "Tarnwick/Include/Environment.glsl"

@vertex
void Vert(inout Vertex v) {
    vec3 local = v.Position - v.ToWorld[3];
    float phase = 7.0 * uTime + dot(v.ToWorld[3].xz, vec2(1.3, 2.1)) + 5.0 * v.Extra.y;
    float height = max(local.y, 0.0);
    v.Position.xz += 0.11 * height * vec2(sin(phase - 3.5 * height), cos(0.8 * phase - 3.0 * height));
    v.Position += Downwind * (0.35 * Wind() * height * height);
    v.Position.y += 0.14 * height * sin(1.3 * phase);
    SurveyLightAndSight(v);
}

@fragment
vec4 Frag() {
    float core = Saturate(dot(SafeNormalize(vNormal), DirectionToCamera(vPosition)));
    vec3 color = vColor.rgb * 1.8 + vec3(0.5, 1.3, 0.35) * smoothstep(0.2, 0.24, core * core * sqrt(vColor.g));
    // The night's grading would leave it dim and pink.
    color *= mix(vec3(1.0), vec3(1.45, 2.1, 0.7), Night());
    // A fire is a beacon: it shows through the fog of war.
    return ApplyFog(vec4(ApplyFogOfWar(color, 0.5 * vUnseen), 1.0), vPosition);
}
