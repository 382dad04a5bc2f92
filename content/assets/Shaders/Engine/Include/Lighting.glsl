// The light that reaches a surface. Normals are unit length.
#include "Engine/Include/Fog.glsl"
#include "Engine/Include/Shadows.glsl"

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
}

// Inverse-square light from the point lights, closing smoothly at their range. A wrap above 0 carries it round the form.
vec3 PointLights(vec3 position, vec3 normal, float wrap) {
    vec3 sum = vec3(0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        vec3 toLight = uPointLightPositions[i].xyz - position;
        float squared = max(dot(toLight, toLight), 0.01);
        float reach = squared * uPointLightPositions[i].w;
        float window = Saturate(1.0 - reach * reach);
        float facing = Saturate((dot(normal, toLight) * inversesqrt(squared) + wrap) / (1.0 + wrap));
        sum += uPointLightColors[i].rgb * (facing * window * window / squared);
    }
#endif
    return sum;
}

#ifdef REFLECTION_PROBE
uniform samplerCube uProbe;
#endif

// What a surface mirrors: the probe's picture cast on to its box, or outside the box the ambient light.
vec3 Reflection(vec3 position, vec3 normal, float roughness) {
    vec3 ray = reflect(-DirectionToCamera(position), normal);
    vec3 color = AmbientLight(ray);
#ifdef REFLECTION_PROBE
    vec3 local = position - uProbeCenter.xyz;
    vec3 toWalls = (uProbeExtents.xyz - local * sign(ray)) / max(abs(ray), 1e-4);
    vec3 hit = local + ray * min(toWalls.x, min(toWalls.y, toWalls.z));
    vec3 mirrored = textureLod(uProbe, hit, roughness * 6.0).rgb * uProbeCenter.w;
    color = all(lessThan(abs(local), uProbeExtents.xyz)) ? mirrored : color;
#endif
    return color;
}

// 0 where the surface faces the camera, rising to 1 at its outline. Either side counts as the front.
float Fresnel(vec3 position, vec3 normal, float power) {
    return pow(max(1.0 - abs(dot(normal, DirectionToCamera(position))), 1e-4), power);
}
