#pragma once

#include "base/Callback.h"
#include "ui/toolkit/CanvasTypes.h"
#include "ui/toolkit/UiSounds.h"

namespace Tarnwick::Engine {
class Time;
}

namespace Tarnwick::UI {

/// Waits for the key or mouse button of a new binding. Meanwhile it covers the screen and holds the navigation still,
/// so that neither that press nor its release works a control.
class KeyListener : public UiImage {
public:
    /// One of the two runs, after the listening has ended. `Abandon` runs neither.
    struct Outcomes {
        Callback<void(const std::string& token)> OnCaptured{};
        Callback<void()> OnCancelled{};
    };

    KeyListener(const UiSeat& seat, UiSounds sounds, const Engine::Time& time);

    /// `slot` has the focus again afterwards.
    void Listen(UiControl& slot, Outcomes outcomes);
    void Cancel();
    void Abandon();

    /// The control that is being rebound, or null.
    const UiControl* Slot() const { return _slot; }
    bool IsListening() const { return _slot != nullptr; }
    bool CancelledThisFrame() const;

    void Update(const UiTime&) override;

private:
    void Poll();
    void Stop();

    UiSounds _sounds;
    const Engine::Time& _time;
    UiControl* _slot = nullptr;
    Outcomes _outcomes;
    std::int64_t _startFrame = 0;
    std::optional<std::int64_t> _cancelledFrame;
};

} // namespace Tarnwick::UI
