// The hour and the weather, as the atmosphere controller sets them. The defaults are a calm, dry day.
@global vector _QuarnAtmoLightTint = 1 1 1 0 // w is 1 while the atmosphere sets the light
@global vector _QuarnAtmoShadowTint = 0.76 0.78 0.88 0
@global vector _QuarnAtmoWeather = 0 0.15 0.2 0
@global vector _QuarnAtmoAir = 0 0 0 0

float Night() { return _QuarnAtmoShadowTint.w; }
float Wetness() { return _QuarnAtmoWeather.x; }
// 0 by day, and about 1 at night.
float Bioluminescence() { return max(_QuarnAtmoWeather.y - 0.15, 0.0); }
float Wind() { return _QuarnAtmoWeather.z; }
float Lightning() { return _QuarnAtmoWeather.w; }
float Mist() { return _QuarnAtmoAir.x; }
float Rain() { return _QuarnAtmoAir.y; }

// The night's grading dims the whole picture. What shines by itself, and what the player must read, makes up for it.
vec3 Undimmed(vec3 color) { return color * (1.0 + 0.65 * Night()); }

const vec3 Downwind = vec3(0.94, 0.0, -0.34);
const vec3 LightningColor = vec3(2.6, 2.5, 3.4);
