// A scorch mark. The picture's faint alpha is cut into crisp soot, and its bright parts are embers that die first.
@property color _BaseColor = 1 1 1 1 instanced // of the embers
@property texture _BaseMap
@blend alpha
@cull off
@queue 2950
@depthbias 0.3

#include "Tarnwick/Include/Effects.glsl"

@fragment
vec4 Frag() {
    vec4 mark = texture(_BaseMap, vUv);
    float grit = ValueNoise(vUv * 22.0);
    float soot = mark.a + 0.03 * (grit - 0.5) - 0.035;
    float heat = _BaseColor.a * _BaseColor.a;

    vec4 paint = vec4(0.0);
    Lay(paint, InkOf(_BaseColor.rgb), 0.4 * Cover(soot) + 0.3 * Cover(soot - 0.07));
    Lay(paint, 1.2 * _BaseColor.rgb, Cover(min(soot, mark.r * (0.6 + 0.8 * grit) - 0.75 + 0.55 * heat)));
    return Finish(paint, _BaseColor.a);
}
