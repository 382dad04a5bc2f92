/*
 * Times a frame of a scene that holds 180 copies of one template, each a tree of 16 bones with two
 * looping clips. The template is built in code, so the copies share one model and its clips. A
 * Walker on each copy moves it forward, starts a cross-fade now and then, and late in the frame
 * reads the world matrix of the whole tree. Two frames run before the allocation counter is made,
 * so first-time work stays out of the count.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

constexpr int EnemyCount = 180;
constexpr std::size_t BonesPerEnemy = 16;
constexpr int KeysPerTrack = 25;

AnimationClip Swing(std::string name) {
    AnimationClip clip{.Name = std::move(name), .Length = 0.8f, .Wrap = ClipWrap::Loop};
    for (std::uint32_t bone = 0; bone < BonesPerEnemy; ++bone) {
        AnimationTrack track{.Bone = bone, .Target = AnimationTrack::Property::Rotation};
        // Dividing by KeysPerTrack - 1 puts the first key at 0 and the last exactly at Length. Key
        // 6 has phase 0.25, so it lies at 0.2 s with the full turn of 30. The sine is back at zero
        // on the last key, so the loop closes without a jump.
        for (int key = 0; key < KeysPerTrack; ++key) {
            const float phase = static_cast<float>(key) / (KeysPerTrack - 1);
            const Quat turn = Euler(30.0f * std::sin(phase * TwoPi), 0.0f, 0.0f);
            track.Times.push_back(phase * clip.Length);
            track.Values.emplace_back(turn.x, turn.y, turn.z, turn.w);
        }
        clip.Tracks.push_back(std::move(track));
    }
    return clip;
}

Template Creature() {
    auto model = std::make_shared<Model>();
    for (std::size_t bone = 0; bone < BonesPerEnemy; ++bone) {
        // The parents form a binary tree: bones 1 and 2 hang from 0, bones 3 and 4 from 1, and
        // bone 15 from 7. A parent's index is lower than its child's, and bone 0 is the root.
        model->Nodes.push_back({.Name = "Bone", .Parent = bone > 0 ? std::optional((bone - 1) / 2) : std::nullopt});
    }
    model->Clips = std::make_shared<std::vector<AnimationClip>>(std::vector{Swing("idle"), Swing("run")});
    model->FirstClip = "idle";
    return {.Name = "Creature", .MountedModel = model};
}

/// Walks, changes clip now and then, and reads its bones' matrices as the renderer would.
class Walker final : public Component {
public:
    // The object must already have an AnimationPlayer, since the pointer is dereferenced here. Add
    // a Walker only after the template has been instantiated.
    explicit Walker(SceneObject& object) : Component(object), _player(*object.GetComponent<AnimationPlayer>()) {}

private:
    void Update() override {
        GetTransform().SetPosition(GetTransform().Position() + Axis::Forward * GetTime().DeltaTime());
        // The object's id shifts the beat, so that creatures with different ids need not change
        // clip together. With id 5, frame 35 gives beat 40 and starts "run", and frame 75 gives
        // beat 80 and starts "idle".
        const std::int64_t beat = GetTime().FrameCount() + static_cast<std::int64_t>(Object().Id());
        if (beat % 40 == 0) {
            _player.CrossFade(beat % 80 == 0 ? "idle" : "run", 0.12f);
        }
    }
    void LateUpdate() override { ReadMatrices(Object()); }

    static void ReadMatrices(const SceneObject& object) {
        benchmark::DoNotOptimize(object.GetTransform().WorldMatrix());
        for (const SceneObject* child : object.Children()) {
            ReadMatrices(*child);
        }
    }

    AnimationPlayer& _player;
};

void SceneFrameWithFullHorde(benchmark::State& state) {
    Testing::TestRuntime game;
    const Template creature = Creature();
    for (int enemy = 0; enemy < EnemyCount; ++enemy) {
        game.GetScene().Instantiate(creature).AddComponent<Walker>();
    }
    game.RunFrames(2);
    const Bench::AllocationCounter allocations;
    for (auto _ : state) {
        game.RunFrames();
    }
    allocations.Report(state);
}
BENCHMARK(SceneFrameWithFullHorde)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Engine
