// A blade stroke about the quad's centre, towards +v. It sweeps in clockwise and frays from its tail.
@queue 3008
@depthbias 0.8
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
vec4 Frag() {
    const float HalfArc = 1.75;
    vec2 p = Centered();
    float along = Bearing(p) / HalfArc * 0.5 + 0.5;
    float head = min(0.4 + 3.2 * Life(), 1.0);
    float share = Saturate(along / head);

    // Thickest just behind the head.
    float width = 0.36 * sin(Pi * share * share) * (1.0 - 0.55 * Decay(0.3));
    float inwards = 0.95 - length(p);
    float bristles = ValueNoise(vec2(along * 2.2 + Seed() * 40.0, inwards * 34.0));
    float worn = (share - 1.25 * Decay(0.22) + 0.12 - 0.45 * bristles) * 0.4;
    float depth = min(min(inwards, width * (1.15 - 0.4 * bristles) - inwards - 0.004), worn);
    depth -= 0.3 * max(abs(along - 0.5 * head) - 0.44 * head, 0.0) + 0.03 * Decay(0.6);
    return Inked(depth, Cover(inwards - width * (0.45 + 0.3 * bristles)), Cover(0.27 * width - inwards));
}
