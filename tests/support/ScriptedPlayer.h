#pragma once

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
        constexpr std::string_view Source = "ScriptedPlayer";
        _stage.Champion.Stats().RemoveSource(Source);
        _stage.Champion.Stats().AddModifier({.Source = Source, .Stat = Core::StatType::Armor, .Value = 5000.0f});
        _stage.Champion.Logic().Heal(_stage.Champion.Stats().MaxHp());
    }

private:
    using Button = Engine::GamepadButton;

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

    /// Out of sight of everybody it makes for the nearest enemy or the middle, turning aside at walls.
    Vec2 Wander(Vec2 position) const {
        const auto anyone = _stage.Enemies.Sim().FindNearestEnemyId(position, 400.0f);
        Vec2 heading = Normalize((anyone ? anyone->Position : Vec2{}) - position);
        for (int turn = 0; turn < 8 && !_stage.Map->HasLineOfSight(position, position + 2.5f * heading); ++turn) {
            heading = RotateDegrees(heading, 40.0f);
        }
        return heading;
    }

    TestGame& _game;
    Game::ArenaStage& _stage;
    Game::ArenaScreens& _screens;
    int _frame = 0;
};

} // namespace Tarnwick::Testing
