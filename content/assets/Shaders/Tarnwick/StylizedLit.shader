// The storybook look of creatures, props and scenery: two flat tones of light, a bright edge, and an ink outline.
//
// A mesh paints itself with its vertex colours, and its extras say where it glows (x), shines (y), thins its ink (z)
// and shows its facets (w).
@property color _BaseColor = 1 1 1 1 instanced // alpha 0 hides the surface with its shadow and outline
@property color _EmissionColor = 0 0 0 1 instanced
@property color _RimColor = 0.62 0.74 0.95 1 instanced
@property float _RimStrength = 0 instanced
@property float _HitFlash = 0 instanced
@property float _DoomFactor = 0 instanced
@property float _StealthFactor = 0 instanced
@property float _RimPower = 3
@property float _UnlitArtBlend = 0 // how much of the painted colour ignores the light
@property float _Gloss = 0
@property float _Faceting = 0
@property float _AlphaClip = 0 // the alpha below which a pixel is dropped
@property float _EnvSurfaceMask = 0 // how far it is painted, shaded and fogged as scenery rather than as a creature
@property float _WindSway = 0 // about a tenth of this for each metre above the object's origin
@property float _AnimBobAmp = 0 // metres
@property float _BiolumStrength = 0 // how much its own colour shines at night
@property texture _BaseMap
@switch BASE_MAP = _BaseMap
@switch ALPHA_CLIP = _AlphaClip
@switch ENV_SURFACE = _EnvSurfaceMask
@switch WIND_SWAY = _WindSway
@switch BOB = _AnimBobAmp

@global vector _QuarnToonInkParams = 1.2 0.022 1 1 // pixels at 1080p, most metres, strength, enabled

#include "Tarnwick/Include/Scenery.glsl"
#include "Tarnwick/Include/Sway.glsl"

#ifdef VERTEX
void HideIfClear(inout Vertex v) { v.Position = _BaseColor.a > 0.001 ? v.Position : vec3(0.0); }
#else
vec4 Albedo() {
    vec4 albedo = vec4(vColor.rgb, 1.0) * _BaseColor;
#ifdef BASE_MAP
    albedo *= SampleColor(_BaseMap, vUv);
#endif
#ifdef ALPHA_CLIP
    if (albedo.a < _AlphaClip) {
        discard;
    }
#endif
    return albedo;
}
#endif

@vertex
void Vert(inout Vertex v) {
#ifdef WIND_SWAY
    v.Position += Sway(v.Position) * (0.1 * _WindSway * max(v.Position.y - v.ToWorld[3].y, 0.0));
#endif
#ifdef BOB
    v.Position.y += _AnimBobAmp * sin(1.8 * uTime + dot(v.ToWorld[3].xz, vec2(0.7, 1.1)));
#endif
#ifdef ENV_SURFACE
    Survey(v);
#else
    SurveyLightAndSight(v);
#endif
    HideIfClear(v);
}

@fragment
const vec3 DoomGlow = vec3(0.04, 0.8, 1.0);
const vec3 StealthTint = vec3(0.55, 0.68, 0.95);
const vec3 MoonRim = vec3(0.2, 0.34, 0.5);
const vec3 HitTint = vec3(1.3, 0.92, 0.74);
const vec3 HitGlow = vec3(1.0, 0.5, 0.28);
const float GlowIntensity = 1.9;
// A creature that is drawn inside the fog of war has been revealed, and must stay easy to see.
const float CreatureFogShare = 0.6;

// Moonlight and storm light have hardly any red. Creatures get some back, so that each kind keeps its colour and the
// fight stands out from the ground.
vec3 StageLight() {
    vec3 tint = _QuarnAtmoLightTint.rgb;
    return vec3(1.15, 0.92, 0.45) * max(0.95 - tint.r * tint.r, 0.0);
}

// A thin cool edge on the side away from the sun parts a figure from the ground behind it. Level ground,
// which is all edge from a low camera, gets none.
float BackLight(vec3 normal, float edge) {
    vec3 behind = SafeNormalize(vec3(-uSunDirection.x, 0.55, -uSunDirection.z) + 0.6 * uCameraForward);
    return smoothstep(0.58, 0.68, edge) * smoothstep(0.0, 0.5, dot(normal, behind)) * smoothstep(0.95, 0.8, normal.y);
}

// A hit warms a figure for a moment rather than bleaching it, so that a boss under a rain of blows keeps its
// shading and its own colours by day and by night. Its edge catches the most.
vec3 Struck(vec3 color, float edge) {
    return color * HitTint + HitGlow * (0.07 + 0.34 * smoothstep(0.45, 0.9, edge));
}

vec4 Frag() {
    vec4 albedo = Albedo();
    vec3 smoothNormal = SafeNormalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 facetNormal = SafeNormalize(cross(dFdy(vPosition), dFdx(vPosition)));
    float faceting = Saturate(vExtra.w + _Faceting);
    vec3 normal = SafeNormalize(mix(smoothNormal, facetNormal, faceting));
    vec3 toCamera = DirectionToCamera(vPosition);
    float edge = 1.0 - Saturate(dot(normal, toCamera));

    float facing = dot(normal, uSunDirection);
    float lit = smoothstep(0.05, 0.15, facing) * mix(0.1, 1.0, SunShadow(vPosition, smoothNormal));
    vec3 litTone = LitTone();
    vec3 light = mix(ShadeTone(normal), litTone * (0.8 + 0.26 * smoothstep(0.6, 0.68, facing)), lit);
    light += StageLight() * (0.45 + 0.55 * lit);
    light = WithLocalLight(light, 0.4 * vLocalLight) + 0.6 * PointLights(vPosition, normal, 0.25);
    vec3 color = albedo.rgb * light;
#ifdef ENV_SURFACE
    vec4 brush = Brushwork(vPosition);
    color = mix(color, Weathered(albedo.rgb, brush) * SceneryLight(normal, lit, brush), Saturate(_EnvSurfaceMask));
#endif
    color = mix(color, albedo.rgb, _UnlitArtBlend);
    color += BackLight(normal, edge) * (1.0 - 0.6 * faceting) * (0.55 * albedo.rgb + vec3(0.05, 0.09, 0.16)) * litTone;

    color += MoonRim * (Night() * smoothstep(0.5, 0.62, edge) * smoothstep(-0.1, 0.5, normal.y) * (1.0 - faceting));

    float gloss = Saturate(vExtra.y + _Gloss + 0.6 * Wetness());
    color += litTone * gloss * lit * 0.4 * smoothstep(0.955, 0.97, dot(normal, SafeNormalize(toCamera + uSunDirection)));
#ifdef REFLECTION_PROBE
    color += Reflection(vPosition, normal, 0.6 - 0.5 * gloss) * (0.03 + 0.25 * gloss) * (0.4 + edge);
#endif

    // What glows is hottest where it faces us, like a lamp behind glass.
    float glow = vExtra.x;
    float core = (1.0 - edge) * (1.0 - edge);
    color = mix(color, albedo.rgb * mix(1.0, GlowIntensity * GlowGain(), glow * core), Saturate(2.0 * glow));
    color += albedo.rgb * (_BiolumStrength * _QuarnAtmoWeather.y * (0.6 + core));

    float rim = pow(max(edge, 1e-4), _RimPower);
    color += _RimColor.rgb * (2.0 * _RimStrength * rim) + _EmissionColor.rgb;
    color += DoomGlow * _DoomFactor * rim * (0.3 + 0.15 * sin(5.0 * uTime + 4.0 * vPosition.y));
    color *= mix(vec3(1.0), StealthTint, _StealthFactor);
    color = mix(color, Struck(color, edge), _HitFlash);
#ifdef ENV_SURFACE
    return FinishScenery(vec4(color, albedo.a), brush);
#else
    return ApplyFog(vec4(ApplyFogOfWar(color, CreatureFogShare * vUnseen), albedo.a), vPosition);
#endif
}

@pass Shadow
@fragment
vec4 Frag() { return Albedo(); }

// The outline is the model's own back faces, pushed out along the smoothed normals that are kept in its tangents.
@pass QuarnToonInk
@cull front
@vertex
// The settings describe a hairline seen from the play camera. Our brush is broader, and grows a little close up.
const float BrushWidth = 2.0;
const float PlayViewHeight = 18.0;

void Vert(inout Vertex v) {
    float pixel = sqrt(max(ViewDepth(v.Position), 0.0) * uViewHeight * PlayViewHeight) / 1080.0;
    float width = BrushWidth * min(_QuarnToonInkParams.x * pixel, _QuarnToonInkParams.y) * _QuarnToonInkParams.w;
    float share = (1.0 - v.Extra.z) * (1.0 - smoothstep(0.2, 0.8, v.Extra.x));
    vec3 outward = dot(v.Tangent, v.Tangent) > 0.5 ? v.Tangent : v.Normal;
    v.Position += outward * width * share;
    HideIfClear(v);
}

@fragment
vec4 Frag() {
    vec3 paint = vColor.rgb * min(_BaseColor.rgb, 1.0);
    vec3 ink = paint * vec3(0.035, 0.018, 0.035) + vec3(0.004, 0.0025, 0.008);
    return ApplyFog(vec4(mix(0.4 * paint, ink, _QuarnToonInkParams.z), 1.0), vPosition);
}
