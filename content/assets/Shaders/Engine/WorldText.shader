// Distance-field glyphs in the world, over everything else in it. vExtra.x is where the edge lies in the field.
@property texture _Atlas
@queue 3050
@blend alpha
@cull off
@depthtest always

@fragment
vec4 Frag() {
    float field = texture(_Atlas, vUv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-3);
    return vec4(vColor.rgb, vColor.a * Saturate((field - max(vExtra.x, 0.5 * perPixel)) / perPixel + 0.5));
}
