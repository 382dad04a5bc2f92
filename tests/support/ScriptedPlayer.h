#pragma once

#include "core/world/QuarnFlowField.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/RunProgress.h"
#include "support/TestGame.h"

namespace Tarnwick::Testing {

/// Plays the arena with a gamepad and nothing else: it closes on the nearest enemy in sight, attacks without a break,
/// tries each spell in turn and takes the first card of every hand.
class ScriptedPlayer {
public:
    ScriptedPlayer(TestGame& game, const Game::ArenaGameDirector& director)
        : _game(game), _stage(director.Stage()), _screens(director.Screens()) {}

    /// Feeds one frame's input and runs that frame.
    void PlayFrame() {
        ++_frame;
        if (_screens.Boons.IsOpen()) {
            _game.Feed().Tap(Engine::Key::Digit1);
        } else if (!_stage.TimeController.IsPaused()) {
            Fight();
        }
        _game.RunFrames();
    }

    /// Not input, and not fair: it keeps the champion from dying.
    void KeepAlive() const {
        LetGo();
        _stage.Champion.Stats().AddModifier(
            {.Source = KeepAliveSource, .Stat = Core::StatType::Armor, .Value = 5000.0f});
        _stage.Champion.Logic().Heal(_stage.Champion.Stats().MaxHp());
    }
    /// Takes back what `KeepAlive` gave.
    void LetGo() const { _stage.Champion.Stats().RemoveSource(KeepAliveSource); }

private:
    using Button = Engine::GamepadButton;

    static constexpr std::string_view KeepAliveSource = "ScriptedPlayer";

    static constexpr float FightingDistance = 5.0f;
    static constexpr int FramesBetweenPresses = 12;
    static constexpr std::array Moves{Button::West, Button::RightShoulder, Button::North, Button::LeftTrigger,
                                      Button::East};

    static Vec2 ToStick(Vec2 ground) { return RotateDegrees(Normalize(ground), Player::CameraRigController::YawAngle); }

    void Fight() {
        const Vec2 position = ToGround(_stage.Champion.GetTransform().Position());
        const auto target = _stage.Enemies.Sim().FindNearestEnemyId(position, 40.0f, {.RequireLineOfSight = true});
        Engine::InputFeed& feed = _game.Feed();
        if (!target) {
            feed.Release(Button::RightTrigger);
            feed.SetLeftStick(ToStick(Wander(position)));
            return;
        }
        const Vec2 offset = target->Position - position;
        feed.SetLeftStick(ToStick(Length(offset) > FightingDistance ? offset : Perpendicular(offset)));
        feed.SetRightStick(ToStick(offset));
        feed.Press(Button::RightTrigger);
        if (_frame % FramesBetweenPresses == 0 && Length(offset) < 3.0f * FightingDistance) {
            feed.Tap(Moves[static_cast<std::size_t>(_frame / FramesBetweenPresses) % Moves.size()]);
        }
    }

    /// Out of sight of everybody it walks the way round the walls to the nearest enemy, or to the middle.
    Vec2 Wander(Vec2 position) {
        constexpr int FramesBetweenPlans = 30;
        const auto anyone = _stage.Enemies.Sim().FindNearestEnemyId(position, 400.0f);
        const Vec2 goal = anyone ? anyone->Position : Vec2{};
        if (_frame % FramesBetweenPlans == 0 || !_way.HasBuilt()) {
            _way.Rebuild(goal);
        }
        return _way.SampleDirection(position, goal);
    }

    TestGame& _game;
    Game::ArenaStage& _stage;
    Game::ArenaScreens& _screens;
    Core::QuarnFlowField _way{_stage.Map->NavGrid};
    int _frame = 0;
};

} // namespace Tarnwick::Testing
