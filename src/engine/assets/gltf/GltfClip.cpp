/*
 * Turns the animations of a glTF file into engine clips. Each channel that moves a known property
 * of a node in the scene becomes one track, its times and values read through the GltfDocument and
 * checked against each other. Positions and rotations are mirrored on the way in, and NodePlaces
 * turns the file's node numbers into the model's.
 */
#include "engine/assets/gltf/GltfClip.h"

#include "engine/assets/gltf/GltfDocument.h"

#include <algorithm>
#include <optional>

namespace Tarnwick::Engine::Gltf {
namespace {

using Interpolation = AnimationTrack::Interpolation;
using Property = AnimationTrack::Property;

std::optional<Property> PropertyAt(std::string_view path) {
    if (path == "translation") {
        return Property::Position;
    }
    if (path == "rotation") {
        return Property::Rotation;
    }
    // Other targets, such as morph weights, give none, and ReadClip skips their channels.
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

Interpolation InterpolationNamed(std::string_view name) {
    if (name == "STEP") {
        return Interpolation::Step;
    }
    // Linear also stands in for a missing or unknown name.
    return name == "CUBICSPLINE" ? Interpolation::CubicSpline : Interpolation::Linear;
}

ClipWrap WrapNamed(std::string_view name) {
    if (name == "Loop") {
        return ClipWrap::Loop;
    }
    return name == "Hold" ? ClipWrap::Hold : ClipWrap::Once;
}

std::vector<Vec4> ReadValues(GltfDocument& document, int accessor, Property property) {
    std::vector<Vec4> values;
    if (property == Property::Rotation) {
        values = document.ReadVectors<4>(accessor);
        std::ranges::transform(values, values.begin(), MirrorRotation);
        return values;
    }
    for (const Vec3 value : document.ReadVectors<3>(accessor)) {
        // Scale needs no mirroring, as a flipped axis keeps its size. The fourth number only fills
        // up the Vec4.
        values.emplace_back(property == Property::Position ? Mirror(value) : value, 0.0f);
    }
    return values;
}

AnimationTrack ReadTrack(GltfDocument& document, const tinygltf::AnimationSampler& sampler, Property property) {
    AnimationTrack track;
    track.Target = property;
    track.Between = InterpolationNamed(sampler.interpolation);
    for (const double time : document.ReadNumbers(sampler.input, 1)) {
        track.Times.push_back(static_cast<float>(time));
    }
    track.Values = ReadValues(document, sampler.output, property);
    // A cubic key holds an in-tangent, a value and an out-tangent, so 5 keys need 15 values.
    const std::size_t valuesPerKey = track.Between == Interpolation::CubicSpline ? 3 : 1;
    // ReadNumbers refuses an empty accessor, so there is a first time to look at. Equal times pass
    // as sorted.
    Require(track.Times.front() >= 0.0f && std::ranges::is_sorted(track.Times), "a clip's times are out of order");
    Require(track.Values.size() == track.Times.size() * valuesPerKey, "a clip's times and values differ in number");
    return track;
}

AnimationClip ReadClip(GltfDocument& document, const tinygltf::Animation& source, const NodePlaces& places) {
    AnimationClip clip;
    clip.Name = source.name;
    clip.Wrap = WrapNamed(Extra(source.extras, "Wrap").Get<std::string>());
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const auto property = PropertyAt(channel.target_path);
        const auto place = places.find(channel.target_node);
        // A node outside the scene has no place in the model, so its channel is dropped and the
        // rest of the clip is kept.
        if (!property || place == places.end()) {
            continue;
        }
        AnimationTrack track = ReadTrack(document, At(source.samplers, channel.sampler, "clip sampler"), *property);
        track.Bone = static_cast<std::uint32_t>(place->second);
        // The times are sorted, so the last is the largest: with tracks that end at 1.5 and 2,
        // Length is at least 2.
        clip.Length = std::max(clip.Length, track.Times.back());
        clip.Tracks.push_back(std::move(track));
    }
    return clip;
}

} // namespace

std::vector<AnimationClip> ReadClips(GltfDocument& document, const NodePlaces& places) {
    std::vector<AnimationClip> clips;
    for (const tinygltf::Animation& source : document.Root().animations) {
        clips.push_back(ReadClip(document, source, places));
    }
    return clips;
}

} // namespace Tarnwick::Engine::Gltf
