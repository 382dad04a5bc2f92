// Tongues of power that climb an open wall, u around and v up. They thin where they would hide whoever is inside.
@property float _AuraStyle = 3 instanced // 0 boss, 1 fire, 2 elite and recall, 3 champion
@property color _CoreColor = 0.035 0.016 0.078 0.6 instanced
@property color _RimColor = 0.482 0.247 0.894 1 instanced
@property color _SecondaryColor = 0.22 0.91 1 1 instanced
@property float _Fade = 1 instanced
@property float _Alpha = 0.7 instanced
@property float _Intensity = 1.2 instanced
@property float _ScrollSpeed = 0.8 instanced
@blend alpha
@cull off
@queue 2995

#include "Tarnwick/Include/Effects.glsl"

@fragment
// For each style: how many tongues, how far they lean, how restless they are, and how dark their roots.
const vec4 Styles[4] =
    vec4[4](vec4(2.0, 0.5, 1.6, 1.0), vec4(2.6, 0.0, 3.0, 0.0), vec4(4.5, 0.0, 0.7, 0.2), vec4(1.8, 1.5, 1.8, 0.8));

// The champion's crown of Doom: tall tongues of the rim colour drawn in ink, whose edges and hearts burn in the
// secondary colour. The dark bodies stand out against pale stone by day and the bright edges against the night, so
// that it is seen at a glance from the play camera in the thick of a fight.
vec4 ChampionCrown() {
    float time = uTime * _ScrollSpeed;
    float up = vUv.y;
    vec2 around = Turned(vec2(2.6, 0.0), Tau * vUv.x + 1.2 * (up - 0.5 * time));
    float rise = 2.2 * (up - 1.6 * time);
    float tongues = 0.6 * ValueNoise(around + vec2(9.0, rise)) + 0.4 * ValueNoise(2.3 * around + vec2(1.7 * rise, 23.0));
    float depth = tongues * 1.5 * _Fade - 0.32 - 0.62 * up;

    vec3 flame = _SecondaryColor.rgb * (0.7 + 0.3 * _Intensity);
    vec4 paint = vec4(0.0);
    Lay(paint, _CoreColor.rgb, 0.8 * Falloff(0.0, 0.16, up));
    Lay(paint, InkOf(_RimColor.rgb), Cover(depth + 0.05));
    Lay(paint, _RimColor.rgb * (0.55 + 0.25 * _Intensity), Cover(depth));
    Lay(paint, flame, Line(depth - 0.045, 0.03));
    Lay(paint, HotOf(flame), Cover(depth - 0.24));

    vec2 outwards = vNormal.xz / max(length(vNormal.xz), 1e-3);
    float inFront = smoothstep(0.3, 0.95, -dot(outwards, uCameraForward.xz) / max(length(uCameraForward.xz), 1e-3));
    // A little thinner where the wall passes in front of him.
    float veil = 1.0 - 0.35 * inFront * smoothstep(0.3, 0.7, up);
    return Finish(paint, Saturate(1.5 * _Alpha) * _Fade * veil * smoothstep(0.0, 0.04, up));
}

vec4 Frag() {
    if (_AuraStyle > 2.5) {
        return ChampionCrown();
    }
    vec4 style = Styles[int(clamp(_AuraStyle + 0.5, 0.0, 3.0))];
    float time = uTime * _ScrollSpeed;
    float up = vUv.y;
    vec2 around = Turned(vec2(style.x, 0.0), Tau * vUv.x + style.y * (up - 0.6 * time));
    float rise = style.z * (up - 1.4 * time);
    float tongues = 0.65 * ValueNoise(around + vec2(9.0, rise)) + 0.35 *
        ValueNoise(2.1 * around + vec2(1.5 * rise, 23.0));
    float depth = tongues * 1.5 * _Fade - 0.42 - 0.85 * up;

    vec4 paint = vec4(0.0);
    Lay(paint, _RimColor.rgb, 0.3 * (1.0 - up) * (1.0 - up));
    Lay(paint, _RimColor.rgb * _Intensity, Cover(depth));
    Lay(paint, _SecondaryColor.rgb * _Intensity, Line(depth - 0.025, 0.025) * smoothstep(0.1, 0.5, up));
    Lay(paint, mix(_SecondaryColor.rgb * _Intensity, _CoreColor.rgb, style.w),
        Cover(depth - 0.26) * mix(1.0, _CoreColor.a, style.w));

    vec2 outwards = vNormal.xz / max(length(vNormal.xz), 1e-3);
    float inFront = smoothstep(0.3, 0.95, -dot(outwards, uCameraForward.xz) / max(length(uCameraForward.xz), 1e-3));
    // Shafts of light are bright at their edges and sheer within, so that sparks show against them.
    float sheer = step(abs(_AuraStyle - 2.0), 0.5) * smoothstep(0.03, 0.16, depth) * mix(0.55, 0.8, up);
    return Finish(paint, _Alpha * _Fade * (1.0 - sheer) * (1.0 - 0.6 * inFront) * smoothstep(0.0, 0.06, up));
}
