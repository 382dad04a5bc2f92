// Curved blades about a centre, like a whirlpool's arms. It turns best anticlockwise.
@queue 3001
@depthbias 0.4
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    const float Arms = 5.0;
    vec2 p = Centered();
    float r = length(p);
    float across = fract((Bearing(p) - 2.6 * r) / Tau * Arms) - 0.5;
    float presence = Saturate(Life() * 5.0) * (1.0 - Decay(0.45));
    float width = 0.2 * sin(Pi * Saturate((r - 0.16) / 0.8)) * presence - 0.015;
    return Inked(width - abs(across), Cover(across - 0.25 * width),
        Cover(0.4 * width - abs(across + 0.4 * width) - 0.02));
}
