#pragma once

#include "base/Callback.h"
#include "persistence/SettingsData.h"

namespace Tarnwick::Persistence {
class SettingsRuntime;
}

namespace Tarnwick::UI {

/// What follows when a row has written its field.
enum class EditEffect {
    Immediate,
    /// Immediate, and the quality preset becomes whichever the graphics choices now amount to.
    GraphicsKnob,
    WaitsForApply,
};

/// One visit to the settings: puts the rows' edits into effect, and can take them all back.
class SettingsEditor {
public:
    /// `onChanged` runs whenever the rows should read their values again.
    SettingsEditor(Persistence::SettingsRuntime& runtime, Callback<void()> onChanged)
        : _runtime(runtime), _onChanged(std::move(onChanged)) {}

    const Persistence::SettingsRuntime& Runtime() const { return _runtime; }
    /// The live record. Follow a write with `Commit` or `CommitSliding`.
    Persistence::SettingsData& Values() const;

    void Commit(EditEffect effect = EditEffect::Immediate);
    /// For a value that changes many times a second: it is applied now, and saved once it has come to rest.
    void CommitSliding(EditEffect effect);
    void Tick(float unscaledDt, bool isPointerHeld);
    void SaveIfPending();

    /// Remembers the values that `Revert` goes back to.
    void Begin() { _valuesOnOpen = Values(); }
    void Accept();
    void Revert();
    void RestoreDefaults();

private:
    static constexpr float RestSecondsBeforeSave = 0.5f;

    void FollowKnobs(EditEffect effect) const;

    Persistence::SettingsRuntime& _runtime;
    Callback<void()> _onChanged;
    Persistence::SettingsData _valuesOnOpen;
    float _restSeconds = 0.0f;
};

} // namespace Tarnwick::UI
