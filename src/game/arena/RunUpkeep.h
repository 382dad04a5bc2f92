#pragma once

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Game {

class ArenaStage;
class ItemPassives;
struct RunProgress;

/// Advances, each frame, what belongs to the run as a whole and has no step of its own.
class RunUpkeep {
public:
    RunUpkeep(const ArenaStage& stage, RunProgress& progress, ItemPassives& items, Audio::AudioManager& audio)
        : _stage(stage), _progress(progress), _items(items), _audio(audio) {}

    void Reset() { _fountainHealTick = 0.0f; }
    /// Also while paused and after the end, when it only keeps the picture in step with the rules.
    void Tick(float dt);

private:
    void AdvanceRun(float dt);
    void HealInFountain(float dt);
    void SyncPresentation() const;

    const ArenaStage& _stage;
    RunProgress& _progress;
    ItemPassives& _items;
    Audio::AudioManager& _audio;
    float _fountainHealTick = 0.0f;
};

} // namespace Tarnwick::Game
