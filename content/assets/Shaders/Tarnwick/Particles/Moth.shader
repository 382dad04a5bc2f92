// The champion's emblem, head towards +v. Small ones flutter; a great one lies still and burns away.
@property float _Flutter = 1
@queue 3009
@depthbias 0.5
#include "Tarnwick/Include/InkParticle.glsl"

@fragment
// A leaf that runs along +x from the origin, widest near its tip.
float Wing(vec2 p, float span, float width) {
    float along = Saturate(p.x / span);
    return width * 2.6 * along * sqrt(1.0 - along) - abs(p.y) - 0.012;
}

vec4 Frag() {
    vec2 p = Centered();
    p.x = abs(p.x) / (1.0 - 0.3 * _Flutter * (1.0 + sin(uTime * 26.0 + Seed() * 60.0)));
    vec2 fore = Turned(p - vec2(0.0, 0.02), -0.5);
    vec2 hind = Turned(p, 0.8);
    float scallop = 0.035 * abs(sin(9.0 * Bearing(p))) * length(p);
    float wings = max(Wing(fore, 1.02, 0.3), Wing(hind, 0.8, 0.24)) - scallop;
    float body = 0.06 * (1.0 - length((p + vec2(0.0, 0.06)) / vec2(0.06, 0.32)));
    float feelers = min(0.012 - abs(p.x - 1.6 * (p.y - 0.2) * (p.y - 0.2) - 0.02), min(p.y - 0.2, 0.56 - p.y));

    float burn = Decay(0.45);
    float unburnt = 0.3 * (0.5 * ValueNoise(p * 6.0 + Seed() * 70.0) + 0.55 * length(p) + 0.05 - 1.1 * burn);
    float eye = min(distance(fore, vec2(0.66, 0.0)), 1.4 * distance(hind, vec2(0.52, 0.0)));
    float veins = Zigzag(Bearing(p) * 9.0 / Pi) * length(p);
    float markings = max(Cover(0.15 - eye), Cover(0.03 - veins) * step(0.2, length(p)));
    float dark = Cover(min(max(wings - 0.05, body - 0.015), unburnt - 0.02 * burn)) * (1.0 - markings);
    float hot = max(Line(eye - 0.125, 0.02), max(Cover(0.05 - eye), Cover(0.02 * burn - unburnt)));

    vec4 moth = Inked(min(max(wings, max(body, feelers)), unburnt), 0.0, hot);
    // From afar the dark panels would swallow a small moth.
    return vec4(mix(moth.rgb, vColor.rgb * 0.1, dark * (1.0 - 0.7 * _Flutter)), moth.a * (1.0 - 0.07 * dark));
}
