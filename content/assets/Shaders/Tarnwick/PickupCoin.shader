// A struck coin on the cylinder primitive: inked edge, raised rim, a four-pointed star, and a glint that passes as it
// spins. It lights itself, so that gold reads by night too.
@property color _BaseColor = 0.965 0.788 0.271 1

#include "Engine/Include/Fog.glsl"

@fragment
vec4 Frag() {
    vec2 face = vObjectPosition.xz * 2.0;
    float radius = length(face);
    float soft = fwidth(radius) + 0.01;
    vec3 gold = _BaseColor.rgb;
    vec3 bronze = gold * vec3(0.55, 0.33, 0.16);

    vec2 arms = sqrt(abs(face));
    float star = 1.0 - smoothstep(0.8 - soft, 0.8 + soft, arms.x + arms.y);
    float rim = smoothstep(0.66 - soft, 0.66 + soft, radius);
    vec3 color = mix(mix(bronze, gold, 0.4), gold * 1.15, max(star, rim));

    float glint = smoothstep(0.75, 1.0, sin(dot(vPosition.xz, vec2(4.0, 3.0)) + uTime * 4.0));
    color += vec3(0.9, 0.8, 0.55) * glint * max(star, rim);

    float side = 1.0 - step(0.5, normalize(vNormal).y);
    color = mix(color, bronze * 0.3, smoothstep(0.92 - soft, 0.92 + soft, radius));
    color = mix(color, bronze * (0.8 + 0.35 * vObjectPosition.y), side);
    return ApplyFog(vec4(color, 1.0), vPosition);
}

@pass Shadow
