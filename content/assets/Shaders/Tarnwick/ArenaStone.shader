// Rock, masonry and wood: faceted, with the ground's brushwork dragged across it. A vertex's extras say where it
// glows (x), shines (y) and shows its facets (w).
@property texture _DabMap = grey

#include "Tarnwick/Include/Scenery.glsl"

@vertex
void Vert(inout Vertex v) { Survey(v); }

@fragment
const float GlowIntensity = 1.8;

vec4 Frag() {
    vec3 smoothNormal = SafeNormalize(vNormal);
    vec3 facetNormal = SafeNormalize(cross(dFdy(vPosition), dFdx(vPosition)));
    vec3 normal = SafeNormalize(mix(smoothNormal, facetNormal, vExtra.w));

    // One slanted projection serves tops and sides alike.
    vec2 tile = vec2(vPosition.x - 0.27 * vPosition.z, 1.3 * vPosition.y + 0.8 * vPosition.z) / 11.0;
    float dab = clamp(texture(_DabMap, tile).b - 0.5, -0.1, 0.1);
    // Where the facet and the rounded form part ways there is an edge, and edges that face up are worn pale.
    float worn = vExtra.w * smoothstep(0.9, 0.8, dot(smoothNormal, facetNormal)) * Saturate(smoothNormal.y);
    vec3 albedo = vColor.rgb * (1.0 + dab * vec3(1.7, 1.6, 1.3) + 0.3 * worn);

    float sun = SunShadow(vPosition + 0.06 * smoothNormal, normal);
    vec3 color = Weathered(albedo, EvenPaint) * SceneryLight(normal, sun, EvenPaint);
    color += SkyTone() * (Wetness() * smoothstep(0.6, 0.9, normal.y) * (0.06 + 0.14 * smoothstep(0.02, 0.06, dab)));
    vec3 halfway = SafeNormalize(DirectionToCamera(vPosition) + uSunDirection);
    color += (0.35 * vExtra.y + 0.1 * Wetness()) * LitTone() * smoothstep(0.93, 0.96, dot(normal, halfway));
    color = mix(color, vColor.rgb * mix(1.0, GlowIntensity * GlowGain(), vExtra.x), Saturate(2.0 * vExtra.x));
    return FinishScenery(vec4(color, 1.0), EvenPaint);
}

@pass Shadow
