#include "game/arena/ArenaGameDirector.h"

#include "core/FrameOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "game/arena/ArenaDrawAhead.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/ChampionFeedback.h"
#include "game/arena/ChampionHitRouter.h"
#include "game/arena/EnemyFeedback.h"
#include "game/arena/LiveSettings.h"
#include "game/arena/RunControls.h"
#include "game/arena/RunLifecycle.h"
#include "game/arena/RunRewards.h"
#include "game/arena/RunUpkeep.h"
#include "horde/HordeSimulationManager.h"

namespace Tarnwick::Game {

/// Each part subscribes to what it answers as it is built, and so after the stage's own components have.
/// The augment hands draw from the clock like the horde does, but inverted, so that the hands do not follow the spawns.
struct ArenaGameDirector::Run {
    Run(Engine::SceneObject& host, GameServices& services)
        : Stage(host, services), Progress(Stage.Champion.Logic()), Screens(Stage, Progress, services, ScreenActions()),
          Show(Stage, services.Audio), Hits(Stage.Champion, Stage.Enemies.Sim(), Stage.BlastCones, Progress, Show),
          ChampionAnswers(Stage.Champion, Stage.Enemies.Sim(), Progress.Inventory, Screens.Hud, Show),
          EnemyAnswers(Stage, Show), Hands(Stage, Progress, Screens.Boons, ~Stage.Champion.GetTime().TickCount()),
          Rewards({Stage, Progress, Hands, services.SkinProgression, Screens.Hud, Show}),
          Controls(Stage, Progress, Screens, Show), Upkeep(Stage, Progress, Hits.Items(), services.Audio),
          Lifecycle({Stage, Progress, Screens, services.Settings, services.SkinProgression, services.Audio}) {
        Wiring += FollowLiveSettings(services.Settings, Stage, Screens);
        Wiring += Lifecycle.OnReset.Connect([this] {
            Show.Hitstop.Reset();
            Hits.Items().Reset();
            Hands.Reset();
            Upkeep.Reset();
        });
    }

    ArenaScreenActions ScreenActions() {
        return {.ToggleShop = [this] { Controls.ToggleShop(); },
                .OnShopClosed = [this] { Controls.OnShopClosed(); },
                .TogglePause = [this] { Controls.TogglePause(); },
                .RestartRun = [this] { Lifecycle.StartNewRun(); },
                .ReturnToMainMenu = [this] { Lifecycle.ReturnToMainMenu(); },
                .ContinueEndless = [this] { Lifecycle.ContinueEndless(); }};
    }

    ArenaStage Stage;
    RunProgress Progress;
    ArenaScreens Screens;
    Spectacle Show;
    ChampionHitRouter Hits;
    ChampionFeedback ChampionAnswers;
    EnemyFeedback EnemyAnswers;
    AugmentHands Hands;
    RunRewards Rewards;
    RunControls Controls;
    RunUpkeep Upkeep;
    RunLifecycle Lifecycle;
    Connections Wiring;
};

ArenaGameDirector::ArenaGameDirector(Engine::SceneObject& object, GameServices& services)
    : Component(object, Core::FrameOrder::Director), _services(services) {}

ArenaGameDirector::~ArenaGameDirector() {
    GetTime().SetTimeScale(1.0f);
}

ArenaStage& ArenaGameDirector::Stage() const {
    return _run->Stage;
}

RunProgress& ArenaGameDirector::Progress() const {
    return _run->Progress;
}

ArenaScreens& ArenaGameDirector::Screens() const {
    return _run->Screens;
}

void ArenaGameDirector::RestartRun() {
    _run->Lifecycle.StartNewRun();
}

// Built here rather than in the constructor: the rest of the scene exists by now, and the components that the run
// adds are newer than this one, so they go first and the map and the clock that they refer to outlast them.
void ArenaGameDirector::Start() {
    GetTime().SetTimeScale(1.0f);
    _services.Settings.LoadSettings();
    _services.Settings.LoadStats();
    _run = std::make_unique<Run>(Object(), _services);
    _services.Settings.ApplyAndSave(_services.Settings.Settings());
    _run->Lifecycle.StartNewRun();
}

void ArenaGameDirector::Update() {
    // The arena is shown as soon as it can be, and the frame after it draws ahead what is still to come.
    if (!_hasDrawnAhead && std::exchange(_hasShownArena, true)) {
        _hasDrawnAhead = true;
        DrawArenaAhead(Stage(), Screens(), _services.Widgets);
    }
    _run->Show.Hitstop.Tick(GetTime().UnscaledDeltaTime());
    _run->Upkeep.Tick(GetTime().DeltaTime());
    _run->Screens.Refresh();
}

} // namespace Tarnwick::Game
