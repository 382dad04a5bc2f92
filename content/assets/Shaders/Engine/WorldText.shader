// Distance-field glyphs in the world, over everything else in it. vExtra.x is where the edge lies in the field.
@property texture _Atlas
@global float _WorldTextGain = 1 // lets a scene with a low exposure keep its texts bright
@queue 3050
@blend alpha
@cull off
@depthtest always

@fragment
vec4 Frag() {
    float field = texture(_Atlas, vUv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-3);
    float cover = Saturate((field - max(vExtra.x, 0.5 * perPixel)) / perPixel + 0.5);
    return vec4(vColor.rgb * _WorldTextGain, vColor.a * cover);
}
