// Plain smooth shading, for models that come without a material of ours.
@property color _BaseColor = 1 1 1 1 instanced
@property color _EmissionColor = 0 0 0 1 instanced
@property float _Smoothness = 0.2
@property float _Metallic = 0
@property float _AlphaClip = 0 // the alpha below which a pixel is dropped
@property texture _BaseMap
@switch ALPHA_CLIP = _AlphaClip

#include "Engine/Include/Lighting.glsl"

#ifdef FRAGMENT
vec4 Albedo() {
    vec4 albedo = SampleColor(_BaseMap, vUv) * _BaseColor * vColor;
#ifdef ALPHA_CLIP
    if (albedo.a < _AlphaClip) {
        discard;
    }
#endif
    return albedo;
}
#endif

@fragment
vec4 Frag() {
    vec4 albedo = Albedo();
    vec3 normal = SafeNormalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 sun = uSunColor * Saturate(dot(normal, uSunDirection)) * SunShadow(vPosition, normal);
    vec3 color = albedo.rgb * (1.0 - _Metallic) * (sun + AmbientLight(normal) + PointLights(vPosition, normal, 0.0));

    float tightness = exp2(1.0 + 9.0 * _Smoothness);
    vec3 halfway = SafeNormalize(uSunDirection + DirectionToCamera(vPosition));
    float highlight = pow(max(dot(normal, halfway), 1e-4), tightness) * tightness * 0.125;
    vec3 mirror = mix(vec3(0.08 * _Smoothness), albedo.rgb, _Metallic);
    color += mirror * (sun * highlight + Reflection(vPosition, normal, 1.0 - _Smoothness));

    color = mix(color, albedo.rgb, vExtra.x);
    return ApplyFog(vec4(color + _EmissionColor.rgb, albedo.a), vPosition);
}

@pass Shadow
@fragment
vec4 Frag() { return Albedo(); }
