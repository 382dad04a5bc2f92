// Leaves, grass and brush. Both sides of a leaf carry the normal of the mass it belongs to, so a crown shades as one.
// A vertex's extras say where it glows (x) and how freely it sways (y).
@property color _BaseColor = 1 1 1 1 instanced
@property float _WindSway = 0.08 // metres
@property float _ShadowLift = 0 // metres towards the sun; keeps a crown from speckling itself with shadow
@cull off

#include "Tarnwick/Include/Scenery.glsl"
#include "Tarnwick/Include/Sway.glsl"

@vertex
void Vert(inout Vertex v) {
    Survey(v);
    v.Position += Sway(v.Position) * (_WindSway * v.Extra.y);
}

@fragment
vec4 Frag() {
    vec3 normal = SafeNormalize(vNormal);
    vec3 paint = vColor.rgb * _BaseColor.rgb;
    vec3 light = SceneryLight(normal, SunShadow(vPosition + uSunDirection * _ShadowLift, normal), EvenPaint);
    vec3 color = Weathered(paint, EvenPaint) * light;
    color += SkyTone() * (0.09 * Wetness() * smoothstep(0.75, 0.95, normal.y));
    return FinishScenery(vec4(mix(color, paint * 1.7 * GlowGain(), vExtra.x), 1.0), EvenPaint);
}

@pass Shadow
