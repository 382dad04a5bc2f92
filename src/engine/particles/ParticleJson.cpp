/*
 * Builds particle settings from JSON and registers the component that uses them. The small readers
 * write to a value only when the JSON fits it, so the defaults in the settings structs stand for
 * whatever is absent. ParticleSettingsFromJson combines them, and the registered factory then adds
 * the material and mesh, which are assets and not settings.
 */
#include "engine/particles/ParticleJson.h"

#include "base/Record.h"
#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {
namespace {

constexpr int LargestCapacity = 8192;

template <typename T>
void Read(const Json& json, T& value) {
    FromJson(json, value);
}

template <Enum T>
void ReadNamed(const Json& json, T& value, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enum's value, so the names must follow the order of the
    // enumerators: "Flat" is at index 2, which is ParticleLook::Flat. An unknown name changes
    // nothing.
    if (const auto* name = std::ranges::find(names, json.String().value_or("")); name != names.end()) {
        value = static_cast<T>(name - names.begin());
    }
}

void Read(const Json& json, FloatRange& range) {
    // A single number sets both ends, so 0.3 gives every particle 0.3. Only if that fails is a
    // pair tried, as Min and then Max.
    if (float value = 0.0f; FromJson(json, value)) {
        range = value;
    } else if (Vec2 ends{}; FromJson(json, ends)) {
        range = {ends.x, ends.y};
    }
}

template <typename T>
void ReadKeys(const Json& json, Keyframes<T>& keys) {
    // Keys are added as they come, without sorting, so the JSON must list them in order of time
    // for sampling to work. An entry that is not a pair is skipped.
    for (const Json& key : json.Items()) {
        if (const auto pair = key.Items(); pair.size() == 2) {
            keys.Add({FromJsonOr(pair[0], 0.0f), FromJsonOr(pair[1], T{})});
        }
    }
}

Gradient ReadGradient(const Json& json) {
    Gradient gradient;
    ReadKeys(json["Colors"], gradient.ColorKeys);
    ReadKeys(json["Alphas"], gradient.AlphaKeys);
    return gradient;
}

// The forms are tried from the most specific to the least: a plain colour, a pair, a random pick,
// and last a gradient. Any other object counts as a gradient, so an empty one gives opaque white,
// while a value that is no object gives nothing.
std::optional<ParticleColor> ReadColor(const Json& json) {
    if (Color color; FromJson(json, color)) {
        return color;
    }
    if (const auto pair = json["Between"].Items(); pair.size() == 2) {
        // The first entry decides how both are read, so a pair cannot mix a colour with a
        // gradient.
        if (pair[0].IsObject()) {
            return TwoGradients{ReadGradient(pair[0]), ReadGradient(pair[1])};
        }
        return TwoColors{FromJsonOr(pair[0], Colors::White), FromJsonOr(pair[1], Colors::White)};
    }
    if (json["RandomFrom"].IsObject()) {
        return RandomFromGradient{ReadGradient(json["RandomFrom"])};
    }
    return json.IsObject() ? std::optional<ParticleColor>(ReadGradient(json)) : std::nullopt;
}

EmitterShape ReadShape(const Json& json) {
    EmitterShape shape;
    ReadNamed(json["Kind"], shape.Kind, {"Sphere", "Circle", "Cone", "Box"});
    Read(json["Radius"], shape.Radius);
    Read(json["RadiusThickness"], shape.RadiusThickness);
    Read(json["Angle"], shape.Angle);
    Read(json["Arc"], shape.Arc);
    Read(json["Position"], shape.Position);
    Read(json["Rotation"], shape.Rotation);
    Read(json["Scale"], shape.Scale);
    return shape;
}

ParticleEmission ReadEmission(const Json& json) {
    ParticleEmission emission;
    Read(json["PerSecond"], emission.PerSecond);
    Read(json["PerMetre"], emission.PerMetre);
    for (const Vec2 burst : FromJsonOr(json["Bursts"], std::vector<Vec2>())) {
        // A burst of 0.5 and 20 emits 20 particles half a second into each cycle.
        emission.Bursts.push_back({.Time = burst.x, .Count = ToInt(burst.y)});
    }
    return emission;
}

ParticleDrift ReadDrift(const Json& json) {
    ParticleDrift drift;
    Read(json["X"], drift.X);
    Read(json["Y"], drift.Y);
    Read(json["Z"], drift.Z);
    Read(json["Orbital"], drift.Orbital);
    Read(json["Radial"], drift.Radial);
    return drift;
}

} // namespace

ParticleSettings ParticleSettingsFromJson(const Json& json) {
    // The emission keys sit at the top level of the JSON, whereas the shape and drift have objects
    // of their own.
    ParticleSettings settings{
        .Emission = ReadEmission(json), .Shape = ReadShape(json["Shape"]), .Drift = ReadDrift(json["Drift"])};

    // A request for 10000 gives 8192, and a negative one gives 0, which drops every particle.
    settings.Capacity = Clamp(FromJsonOr(json["Capacity"], settings.Capacity), 0, LargestCapacity);
    Read(json["Duration"], settings.Duration);
    Read(json["Loop"], settings.Loop);
    ReadNamed(json["Space"], settings.Space, {"Local", "World"});
    ReadNamed(json["Scaling"], settings.Scaling, {"Hierarchy", "Local"});

    Read(json["StartLifetime"], settings.StartLifetime);
    Read(json["StartSpeed"], settings.StartSpeed);
    Read(json["StartSize"], settings.StartSize);
    Read(json["StartRotation"], settings.StartRotation);
    settings.StartColor = ReadColor(json["StartColor"]).value_or(Colors::White);

    Read(json["Gravity"], settings.Gravity);
    Read(json["Drag"], settings.Drag);
    Read(json["RotationSpeed"], settings.RotationSpeed);
    Read(json["Noise"]["Strength"], settings.Noise.Strength);
    Read(json["Noise"]["Frequency"], settings.Noise.Frequency);
    ReadKeys(json["SizeOverLife"], settings.SizeOverLife);
    // Stays unset if nothing can be read, unlike the start colour, which falls back to white.
    settings.ColorOverLife = ReadColor(json["ColorOverLife"]);

    ReadNamed(json["Look"], settings.Look, {"Billboard", "Stretched", "Flat", "Mesh"});
    Read(json["LengthScale"], settings.LengthScale);
    Read(json["VelocityScale"], settings.VelocityScale);
    return settings;
}

void RegisterParticleComponents(ComponentRegistry& registry) {
    // The same JSON object holds the settings and the two asset paths. Without a path, the system
    // keeps the material or mesh it was created with.
    registry.Add("ParticleSystem", [](SceneObject& object, const Json& json) -> Component& {
        auto& system = object.AddComponent<ParticleSystem>(ParticleSettingsFromJson(json));
        if (const auto path = json["Material"].String()) {
            system.SetMaterial(system.GetAssets().Load<Material>(*path));
        }
        if (const auto path = json["Mesh"].String()) {
            system.SetMesh(system.GetAssets().Load<Mesh>(*path));
        }
        return system;
    });
}

} // namespace Tarnwick::Engine
