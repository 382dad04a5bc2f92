// The small life in the air, and the rain. From the play camera these are a few pixels across, so their soft pictures
// are filled out and strengthened until they hold their own against the painted ground.
@property color _BaseColor = 1 1 1 1
@property texture _BaseMap
@property float _Fullness = 0 // 1 takes the root of the picture's alpha
@property float _Gain = 1
@property float _IsRain = 0
@switch RAIN = _IsRain
@blend alpha
@cull off

#include "Engine/Include/Fog.glsl"
#include "Tarnwick/Include/Weather.glsl"

@vertex
// Few of the drops fall within the camera's view, so each one's quad is widened to hold a handful.
void Vert(inout Vertex v) {
#ifdef RAIN
    const vec3 Upwards = vec3(-0.16, 0.98, 0.06);
    vec3 across = SafeNormalize(cross(Upwards, DirectionToCamera(v.Position)));
    v.Position += 1.5 * (v.Uv.y - 0.5) * across + 0.9 * v.Uv.x * Upwards;
#endif
}

@fragment
// The streak is painted along v, and particles are stretched along u. Each lane has its drop in a place of its own.
vec2 PlaceInDrop() {
    const float Lanes = 4.0;
    float lane = floor(vUv.y * Lanes);
    vec2 scatter = fract(lane * vec2(0.43, 0.62) + vec2(0.7, 0.1));
    return vec2(8.0 * fract(vUv.y * Lanes) - 7.0 * scatter.x, 2.4 * vUv.x - 1.4 * scatter.y);
}

vec4 Frag() {
#ifdef RAIN
    vec2 place = PlaceInDrop();
    float shape = place == clamp(place, 0.0, 1.0) ? textureLod(_BaseMap, place, 0.0).a : 0.0;
#else
    float shape = texture(_BaseMap, vUv).a;
#endif
    vec4 color = _BaseColor * vColor;
    color.rgb *= 1.0 + 0.5 * Night() + 2.0 * Lightning();
    color.a *= mix(shape, sqrt(shape), _Fullness) * _Gain;
    return ApplyFog(color, vPosition);
}
