// Leaves, grass and brush. Both sides of a leaf carry the normal of the mass it belongs to, so a crown shades as one.
// A vertex's extras say where it glows (x) and how freely it sways (y).
@property color _BaseColor = 1 1 1 1 instanced
@property float _WindSway = 0.08 // metres
@property float _ShadowLift = 0 // metres towards the sun; keeps a crown from speckling itself with shadow
@cull off

@global vector _QuarnAtmoWeather = 0 0.15 0.2 0
@global float _QuarnFoliageSwayScale = 1
@global float _QuarnFoliageSwaySet = 0

#include "Tarnwick/Include/Scenery.glsl"

@vertex
const vec3 Downwind = vec3(0.94, 0.0, -0.34);

void Vert(inout Vertex v) {
    float phase = 1.7 * uTime - 0.45 * dot(v.Position, Downwind);
    float gust = sin(phase) + 0.4 * sin(2.3 * phase + 1.9 * v.Position.z);
    float strength = (0.6 + 2.0 * _QuarnAtmoWeather.z) * mix(1.0, _QuarnFoliageSwayScale, _QuarnFoliageSwaySet);
    v.Position += Downwind * (gust * strength * _WindSway * v.Extra.y);
}

@fragment
vec4 Frag() {
    vec3 light = SceneryLight(vPosition + uSunDirection * _ShadowLift, SafeNormalize(vNormal));
    return FinishScenery(vec4(vColor.rgb * _BaseColor.rgb * mix(light, vec3(1.7), vExtra.x), 1.0), vPosition);
}

@pass Shadow
