// What the game knows about a place in the arena; src/vfx/environment/ writes it. A map's parameters are its corner and
// 1 / its span, and their w is 0 when there is no such map.
//
// The maps are no finer than the meshes, and lookups are dear on a software renderer, so they are read for each vertex:
// `Vert` calls `Survey`. A triangle more than a few metres across will smear them.
@global texture _QuarnFowTex = white
@global vector _QuarnFowParams = 0 0 0 0
@global texture _QuarnEnvMap = clear
@global vector _QuarnEnvMapParams = 0 0 0 0
@global texture _QuarnCanopyMap = black
@global vector _QuarnCanopyParams = 0 0 0 0
@global texture _QuarnPainterlyLut = grey
@global vector _QuarnLocalLightPos[4]
@global vector _QuarnLocalLightColor[4]

#include "Tarnwick/Include/Weather.glsl"

VARYING vec3 vLocalLight;
VARYING float vUnseen;     // 0 in sight, 0.77 where the champion has been, and 1 where he has not
VARYING float vOcclusion;  // about 0.5 under brush and at the foot of a wall
VARYING float vCanopy;     // 1 on the ground under thick foliage
VARYING float vMist;
VARYING float vWaterDepth; // 0 on land, 0.18 at the shore, 0.36 at 1.2 m and 1 at 8 m
VARYING float vBankShadow;

#if defined(VERTEX) && defined(SHADOW_PASS)

void SurveyLightAndSight(Vertex v) {}
void Survey(Vertex v) {}

#elif defined(VERTEX)

vec4 SampleMap(sampler2D map, vec4 params, vec3 position) {
    return textureLod(map, (position.xz - params.xy) * params.z, 0.0);
}

// The light of fires, crystals and spells: a bright pool with a long skirt.
vec3 LocalLights(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLight = _QuarnLocalLightPos[i].xyz - position;
        float squared = dot(toLight, toLight);
        float reach = squared * _QuarnLocalLightPos[i].w;
        float facing = 0.6 + 0.4 * dot(normal, toLight) * inversesqrt(squared + 0.05);
        sum += _QuarnLocalLightColor[i].rgb * (facing * max(1.0 - reach, 0.0) / (0.14 + 4.5 * reach));
    }
    // The colours are sRGB-encoded. Deepening the hue, once for all four, is near enough to decoding them.
    float brightest = max(MaxOf(sum), 1e-4);
    return sum * (0.3 + 0.7 * sum / brightest) / (1.0 + 0.12 * brightest) * mix(0.5, 1.15, Night());
}

// Banks of mist drift downwind, and lie thickest on the water.
float MistBanks(vec3 position, float waterDepth) {
    float banks = textureLod(_QuarnPainterlyLut, (position.xz - 0.7 * uTime * Downwind.xz) / vec2(170.0, 80.0), 0.0).g;
    return Mist() * Mist() * (0.025 + 0.3 * smoothstep(0.42, 0.85, banks + 0.4 * waterDepth));
}

// Enough for a creature.
void SurveyLightAndSight(Vertex v) {
    vLocalLight = LocalLights(v.Position, v.Normal);
    vUnseen = (1.0 - SampleMap(_QuarnFowTex, _QuarnFowParams, v.Position).r) * 1.425 * _QuarnFowParams.w;
}

void Survey(Vertex v) {
    SurveyLightAndSight(v);
    vec4 land = SampleMap(_QuarnEnvMap, _QuarnEnvMapParams, v.Position) * _QuarnEnvMapParams.w;
    float altitude = max(v.Position.y - (8.0 * land.b - 3.0), 0.0);
    float canopy = SampleMap(_QuarnCanopyMap, _QuarnCanopyParams, v.Position).r * _QuarnCanopyParams.w;
    vOcclusion = land.g * Saturate(1.0 - altitude);
    vCanopy = canopy * Saturate(2.0 - altitude);
    vMist = MistBanks(v.Position, land.r) * Saturate(1.0 - 0.22 * altitude);
    vWaterDepth = land.r;
    vBankShadow = land.a;
}

#else

// Four noises around 0. Each has blotches of a metre or two, and g adds a grain to r.
vec4 Brushwork(vec3 position) { return texture(_QuarnPainterlyLut, (position.xz + 0.6 * position.y) / 22.0) - 0.5; }

// For leaves and stone, which bring their own brushwork and cover each pixel several times over.
const vec4 EvenPaint = vec4(0.0);

// Firelight drives the moonlight back as it adds its own. Otherwise it would only turn the blue night pink.
vec3 WithLocalLight(vec3 daylight, vec3 local) { return daylight * max(1.0 - 0.5 * local.r, 0.35) + local; }

// What is out of sight is washed over with indigo. The night is dark enough to need less of it.
vec3 ApplyFogOfWar(vec3 color, float unseen) {
    vec3 wash = mix(color, Luminance(color) * vec3(0.6, 0.9, 2.0), 0.42) * mix(0.4, 0.52, Night());
    return mix(color, wash, unseen);
}

#endif
