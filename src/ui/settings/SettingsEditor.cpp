/*
 * Puts into effect the edits that rows write straight into the live record. An ordinary edit is
 * saved at once by Commit. A sliding one is applied now and saved from Tick, after half a second
 * without change and with the pointer released.
 */
#include "ui/settings/SettingsEditor.h"

#include "persistence/SettingsRuntime.h"

namespace Tarnwick::UI {

using Persistence::DisplayUpdate;

Persistence::SettingsData& SettingsEditor::Values() const {
    return _runtime.Settings();
}

void SettingsEditor::FollowKnobs(EditEffect effect) const {
    if (effect == EditEffect::GraphicsKnob) {
        Values().QualityPreset = Values().DetectQualityPreset();
    }
}

// The preset is settled first, so it is saved with the edit. Skip leaves display edits already in
// the record to Accept.
void SettingsEditor::Commit(EditEffect effect) {
    FollowKnobs(effect);
    if (effect != EditEffect::WaitsForApply) {
        _runtime.ApplyAndSave(Values(), DisplayUpdate::Skip);
    }
    _onChanged();
}

void SettingsEditor::CommitSliding(EditEffect effect) {
    FollowKnobs(effect);
    _runtime.ApplyAndSaveLater();
    _restSeconds = 0.0f;
    _onChanged();
}

void SettingsEditor::Tick(float unscaledDt, bool isPointerHeld) {
    _restSeconds += unscaledDt;
    if (_restSeconds >= RestSecondsBeforeSave && !isPointerHeld) {
        SaveIfPending();
    }
}

void SettingsEditor::SaveIfPending() {
    _runtime.SaveIfPending();
}

void SettingsEditor::Accept() {
    _runtime.ApplyAndSave(Values(), DisplayUpdate::Force);
}

void SettingsEditor::Revert() {
    _runtime.ApplyAndSave(_valuesOnOpen, DisplayUpdate::IfChanged);
}

void SettingsEditor::RestoreDefaults() {
    _runtime.ResetToDefaults();
    _onChanged();
}

} // namespace Tarnwick::UI
