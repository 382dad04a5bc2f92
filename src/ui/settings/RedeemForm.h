#pragma once

#include "skins/redemption/RewardCodeEvaluator.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Engine {
class Time;
}

namespace Tarnwick::Persistence {
class SkinProgressionRuntime;
}

namespace Tarnwick::UI {

class SettingsPage;

/// The rows of the redeem page: the code field, what came of the last try, and the rewards redeemed so far.
class RedeemForm {
public:
    RedeemForm(SettingsPage& page, UiFactory& ui, const Engine::Time& time,
               Persistence::SkinProgressionRuntime& progression);
    RedeemForm(const RedeemForm&) = delete;
    RedeemForm& operator=(const RedeemForm&) = delete;

    /// Also for the rest of the frame in which Escape ended the typing.
    bool IsTyping() const;
    /// Forgets the last outcome, and lists the rewards again.
    void Reset();
    Core::Redemption::RedeemResult TypeAndSubmit(std::string_view code);

private:
    class CodeField;

    void AddInputRow(SettingsPage& page, const Engine::Time& time);
    Core::Redemption::RedeemResult Submit(std::string_view code);
    void RefreshHistory();

    UiFactory& _ui;
    Persistence::SkinProgressionRuntime& _progression;
    CodeField* _field = nullptr;
    UiText* _status = nullptr;
    UiText* _history = nullptr;
};

} // namespace Tarnwick::UI
