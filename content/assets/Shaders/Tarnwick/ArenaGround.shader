// Turf over soil. The maps are coarse; the brushwork of one small tile makes them crisp. Without a soil map this paints
// flagstones, in their vertex colours. A vertex's extras say where it glows (x) and how lush its turf is (y).
@property texture _BaseMap // colour of the soil over the whole arena; alpha is the distance to the turf's edge
@property texture _DabMap = grey // r shades turf, g frays its edge, b shades soil
@property float _MapReach = 145
@switch SOIL_MAP = _BaseMap

#include "Tarnwick/Include/Scenery.glsl"

@vertex
void Vert(inout Vertex v) { Survey(v); }

@fragment
const float EdgeRange = 2.0;
// One tile to 16 m, turned so that its blades stand upright for the play camera.
const mat2 ToTile = mat2(0.966, 0.259, -0.259, 0.966) / 16.0;
const vec3 MossGlow = vec3(0.1, 1.0, 0.8);

vec4 Frag() {
    vec4 brush = Brushwork(vPosition);
    vec3 dabs = texture(_DabMap, ToTile * vPosition.xz).rgb - 0.5;
#ifdef SOIL_MAP
    vec4 soil = SampleColor(_BaseMap, 0.5 + 0.5 * vPosition.xz / _MapReach);
    float intoTurf = (2.0 * soil.a - 1.0) * EdgeRange;
    float edge = intoTurf + 0.42 * dabs.g;

    vec3 earth = soil.rgb * (1.0 + dabs.b * vec3(0.8, 0.9, 1.1));
    earth *= mix(vec3(1.0), vec3(0.6, 0.58, 0.64), smoothstep(-0.3, -0.04, mix(intoTurf, edge, 0.6)));
    vec3 turf = vColor.rgb * (1.0 + dabs.r * vec3(1.1, 0.9, 0.45) + 0.2 * smoothstep(0.45, 0.0, edge));
    float lushness = vExtra.y + 0.09 * dabs.g + 0.22 * dabs.r;
    turf *= mix(vec3(0.8, 0.87, 0.98), vec3(1.0), smoothstep(0.36, 0.38, lushness));
    turf *= mix(vec3(1.0), vec3(1.2, 1.13, 1.0), smoothstep(0.63, 0.65, lushness));
    float turfCover = smoothstep(-0.03, 0.03, edge);
    vec3 albedo = mix(earth, turf, turfCover);
    float hollow = 0.6 * brush.r + 0.5 * brush.b + 0.06 * dabs.b - 0.3 * smoothstep(-0.7, 0.0, edge) - turfCover;
#else
    vec3 albedo = vColor.rgb * (1.0 + 0.7 * clamp(dabs.b, -0.14, 0.14));
    float turfCover = 0.0;
    float hollow = -1.0;
#endif
    vec3 normal = SafeNormalize(vNormal);
    vec3 light = SceneryLight(normal, SunShadow(vPosition, normal), brush);
    vec3 color = Weathered(albedo, brush) * light;

    // Puddles grow in the hollows of bare soil, each in a ring of darker mud, and the rest of it takes a sheen.
    float depth = hollow - mix(0.6, 0.1, Wetness());
    float puddle = smoothstep(0.0, 0.012, depth);
    color *= 1.0 - 0.3 * smoothstep(-0.07, 0.0, depth);
    color += SkyTone() * (Wetness() * (1.0 - turfCover) * (0.03 + 0.1 * smoothstep(0.04, 0.09, dabs.b)));
    color = mix(color, SkyTone() * (0.42 + 0.5 * brush.a) + 0.05 * light, 0.75 * puddle);
    color += light * (RainRings(vPosition.xz) * (0.3 * puddle + 0.085 - 0.05 * turfCover));

    // At night the palest blades under the trees light up, in patches.
    float moss = smoothstep(0.09, 0.16, dabs.r) * smoothstep(0.05, 0.25, brush.b) * vCanopy * turfCover;
    color += MossGlow * (0.8 * moss * Bioluminescence() * Night());
    return FinishScenery(vec4(mix(color, albedo * 1.7 * GlowGain(), vExtra.x), 1.0), brush);
}
