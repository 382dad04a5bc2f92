/*
 * Puts the game through random input, endless scene changes, missing assets, and damaged assets
 * and saves. Monkey feeds every device frame by frame and collects the screens that open, while
 * Census counts what might pile up over many rounds. For the file tests, LayOutAssets builds an
 * altered asset folder, which has to be complete before PlayBothScenes starts an Application on
 * it. The random choices come from fixed seeds, so a failing case can be played again.
 */
#include "base/Files.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/RenderWorld.h"
#include "game/menu/StartupSplash.h"
#include "player/skin/ZarnSkinBinding.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlayer.h"
#include "ui/gallery/SkinsGalleryUI.h"
#include "ui/screens/BoonSelectionUI.h"
#include "ui/screens/PauseAndSummaryUI.h"
#include "ui/screens/ShopUI.h"
#include "ui/settings/SettingsUI.h"

#include <gmock/gmock.h>

#include <set>

namespace Tarnwick::Game {
namespace {

namespace fs = std::filesystem;
using Engine::GamepadButton;
using Engine::Key;
using Testing::AssetSource;

/// Somebody at every device at once, who knows which keys matter and aims at the buttons more often than not.
class Monkey {
public:
    Monkey(Testing::TestGame& game, std::uint64_t seed) : _game(game), _feed(game.Feed()), _random(seed) {}

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // All four may act before the one frame runs, so a key, a click and a resize can meet
            // in the same frame.
            UseKeyboard();
            UseGamepad();
            UsePointers();
            DisturbWindow();
            _game.RunFrames();
            NoteOpenScreens();
        }
    }

    /// The names of the screens that have been open at the end of some frame.
    const std::set<std::string>& ScreensSeen() const { return _screensSeen; }

private:
    void NoteOpenScreens() {
        Note("splash", _game.GetScene().FindComponent<StartupSplash>() != nullptr);
        Note("menu", _game.GetScene().FindComponent<MainMenuController>() != nullptr);
        Note("arena", _game.GetScene().FindComponent<ArenaGameDirector>() != nullptr);
        NoteOpenScreens(_game.GetContext().Ui.Screen());
    }
    void NoteOpenScreens(const Engine::UiNode& node) {
        // A hidden node ends the search of its whole branch, so a screen that is active inside a
        // hidden parent doesn't count as open.
        if (!node.IsActive()) {
            return;
        }
        Note("gallery", dynamic_cast<const UI::SkinsGalleryUI*>(&node) != nullptr);
        Note("settings", dynamic_cast<const UI::SettingsUI*>(&node) != nullptr);
        Note("augments", dynamic_cast<const UI::BoonSelectionUI*>(&node) != nullptr);
        Note("shop", dynamic_cast<const UI::ShopUI*>(&node) != nullptr);
        // One node holds both panels, so its being active doesn't tell which of them is open.
        if (const auto* panels = dynamic_cast<const UI::PauseAndSummaryUI*>(&node)) {
            Note("pause", panels->IsPauseOpen());
            Note("summary", panels->IsSummaryOpen());
        }
        for (const auto& child : node.Children()) {
            NoteOpenScreens(*child);
        }
    }
    void Note(const char* screen, bool isOpen) {
        if (isOpen) {
            _screensSeen.insert(screen);
        }
    }

    static constexpr std::array TellingKeys{Key::Escape, Key::Enter,  Key::Space,   Key::B,         Key::V,
                                            Key::F,      Key::Q,      Key::E,       Key::R,         Key::W,
                                            Key::D,      Key::Digit1, Key::UpArrow, Key::DownArrow, Key::RightArrow};

    template <typename Button>
    void Work(Button button) {
        // In all, 70 in 100 are taps, 9 are presses and 21 are releases. Buttons do stay held for
        // a while, but releases outnumber presses, so they don't all end up stuck. A release may
        // also come without a press.
        if (_random.Chance(0.7)) {
            _feed.Tap(button);
        } else if (_random.Chance(0.3)) {
            _feed.Press(button);
        } else {
            _feed.Release(button);
        }
    }
    template <typename Button>
    Button Any(std::size_t count) {
        // The result is used both as an enum value and as an index, so it stays below `count`,
        // which must not be zero.
        return static_cast<Button>(_random.NextInt(static_cast<int>(count)));
    }

    void UseKeyboard() {
        if (_random.Chance(0.15)) {
            Work(_random.Chance(0.7) ? TellingKeys[Any<std::size_t>(TellingKeys.size())] : Any<Key>(Engine::KeyCount));
        }
        if (_random.Chance(0.02)) {
            // Markup, an accented letter, a byte that can't occur in UTF-8 and a symbol, so that a
            // text field meets sound and broken text in one go.
            _feed.Type("<b>é\xFF✕");
        }
    }

    void UseGamepad() {
        if (_random.Chance(0.1)) {
            Work(Any<GamepadButton>(Engine::GamepadButtonCount));
        }
        if (_random.Chance(0.03)) {
            _feed.SetLeftStick(_random.InsideUnitCircle());
            _feed.SetRightStick(_random.InsideUnitCircle());
        }
        if (_random.Chance(0.005)) {
            _feed.SetGamepadPresent(false);
        }
    }

    void UsePointers() {
        if (_random.Chance(0.15)) {
            // The mouse moves first, so that the button acts at the new point.
            _feed.MoveMouse(AnyPoint());
            _feed.Scroll({0.0f, _random.Range(-1.0f, 1.0f)});
            Work(_random.Chance(0.8) ? Engine::MouseButton::Left : Any<Engine::MouseButton>(Engine::MouseButtonCount));
        }
        if (_random.Chance(0.15)) {
            const auto finger = Any<std::size_t>(_isDown.size());
            const auto id = static_cast<std::int64_t>(finger);
            // The exchange marks the finger as down and tells whether it was down before. A finger
            // that was up begins a touch; one that was down moves three times in ten and is lifted
            // otherwise. So a move or an end is sent only for a touch that has begun.
            if (!std::exchange(_isDown[finger], true)) {
                _feed.BeginTouch(id, AnyPoint());
            } else if (_random.Chance(0.3)) {
                _feed.MoveTouch(id, AnyPoint());
            } else {
                _feed.EndTouch(id);
                _isDown[finger] = false;
            }
        }
    }

    void DisturbWindow() {
        Engine::Display& display = _game.GetContext().Display;
        if (_random.Chance(0.01)) {
            // The window may shrink to a single pixel each way, where the layout has hardly any
            // room.
            display.SetResolution({_random.Range(1, 2600), _random.Range(1, 1500)}, Engine::WindowMode::Windowed);
        }
        // Focus is lost about once in 200 frames but comes back after about 5, so most of the play
        // happens in a focused window.
        if (_random.Chance(display.HasFocus() ? 0.005 : 0.2)) {
            display.SetFocus(!display.HasFocus());
        }
    }

    Vec2 AnyPoint() {
        // Collected anew on each call, because the buttons change with the screens.
        std::vector<Vec2> targets;
        CollectTargets(_game.GetContext().Ui.Screen(), targets);
        if (!targets.empty() && _random.Chance(0.7)) {
            return targets[Any<std::size_t>(targets.size())];
        }
        const Engine::Display& display = _game.GetContext().Display;
        // A tenth beyond each edge is allowed: in a window 1000 wide, x runs from -100 to 1100.
        return Vec2(display.Width(), display.Height()) * Vec2{_random.Range(-0.1f, 1.1f), _random.Range(-0.1f, 1.1f)};
    }

    static void CollectTargets(const Engine::UiNode& node, std::vector<Vec2>& targets) {
        if (dynamic_cast<const Engine::UiButton*>(&node) != nullptr) {
            targets.push_back(node.ScreenRect().Center());
        }
        // Children of a button are searched too, and a hidden child is skipped with all that it
        // holds.
        for (const auto& child : node.Children()) {
            if (child->IsActive()) {
                CollectTargets(*child, targets);
            }
        }
    }

    Testing::TestGame& _game;
    Engine::InputFeed& _feed;
    Random _random;
    // Which fingers are touching the screen, remembered from frame to frame so that begin, move
    // and end stay in order.
    std::array<bool, 4> _isDown{};
    std::set<std::string> _screensSeen;
};

struct RandomInput : testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(RandomInput, BreaksNothing) {
    const auto [scene, isMobile] = GetParam();
    // Made before the game, so that it hears the start as well.
    const Testing::LogCapture log;
    Testing::TestGame game({.Assets = AssetSource::Game, .IsMobile = isMobile});
    Monkey monkey(game, isMobile ? 2 : 1);

    // Chance alone would soon leave the menu for good, and seldom bring up a hand or the summary.
    for (int round = 0; round < 4; ++round) {
        game.LoadScene(scene);
        if (const auto* director = game.GetScene().FindComponent<ArenaGameDirector>()) {
            // Gold lets the shop sell, and experience brings up a hand. The hit is 100 in the
            // first three rounds and a million in the last, which is meant to kill and so to open
            // the summary.
            director->Progress().Inventory.AddGold(9000);
            director->Progress().Xp.AddXp(400.0f);
            director->Stage().Champion.ApplyEnemyHit(Core::PlayerHitEffect::SimpleDamage(round == 3 ? 1e6f : 100.0f));
        }
        monkey.Play(700);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    // From the menu, chance alone seldom levels the champion or kills it; from the arena it meets every screen.
    std::vector<std::string> shown{"splash", "menu", "gallery", "settings", "arena"};
    // Compared as text, since two plain pointers would be compared by address.
    if (std::string_view(scene) == ArenaScene) {
        shown.insert(shown.end(), {"augments", "shop", "pause", "summary"});
    }
    // A superset, because a run from the menu may well come across more screens than it must.
    EXPECT_THAT(monkey.ScreensSeen(), testing::IsSupersetOf(shown));
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomInput,
                         testing::Combine(testing::Values(MainMenuScene, ArenaScene), testing::Bool()));

/// How many of each thing there are that could leak.
std::array<int, 4> Census(Testing::TestGame& game) {
    // Hidden components are counted too, since something switched off but never destroyed is a
    // leak as well.
    const auto components = game.GetScene().FindComponents<Engine::Component>(Engine::Search::IncludeInactive);
    return {static_cast<int>(components.size()), game.GetAssets().LoadedCount(),
            game.Services().Normals.CachedUniqueMeshCount(), game.GetContext().Render.Stats.ResidentResources};
}

TEST(LeaksSlow, RoundsOfMenuArenaRestartAndSkinChangeEndWhereTheyBegan) {
    Testing::TestGame game({.Assets = AssetSource::Game, .Draws = true});
    // A copy: nothing changes in the game until ApplyAndSave takes it.
    Persistence::SettingsData settings = game.Services().Settings.Settings();
    settings.ApplyQualityPreset(Persistence::QualityPresets::Toaster);
    settings.FullscreenMode = Persistence::ScreenModes::Windowed;
    settings.ResolutionWidth = 640;
    settings.ResolutionHeight = 480;
    game.Services().Settings.ApplyAndSave(settings);

    const auto playRound = [&game] {
        // Each round must draw the same chances, or the counts could differ without a leak. The
        // second reseeding below does the same for the menu, however many numbers the arena has
        // used.
        game.GetContext().Random.Reseed(1);
        ArenaGameDirector& director = game.LoadArena();
        for (const char* skin : {"zarn_noctaris", "zarn_classic"}) {
            EXPECT_TRUE(director.Stage().Champion.SkinBinding().ApplySkinById(skin, {.BypassUnlockCheck = true}));
            // Casting makes the skin at hand show its effects, so that the restart has something
            // to clear away.
            game.Tap(Key::Q);
            director.RestartRun();
        }
        game.GetContext().Random.Reseed(1);
        game.LoadScene(MainMenuScene);
        // This is only a request, so frames have to run before the count.
        game.GetAssets().RequestUnloadUnused();
        game.RunFrames(2);
        return Census(game);
    };
    // The first round fills what is loaded once and then kept, so the second is the one to measure
    // by. The last comes 20 rounds after it, and a single thing leaked in each round would show as
    // a difference of 20.
    playRound();
    const std::array<int, 4> settled = playRound();
    for (int round = 0; round < 19; ++round) {
        playRound();
    }
    EXPECT_EQ(playRound(), settled);
}

/// Lays out a copy of the game's assets in which `alter` has its say on each file: it returns other bytes for it, an
/// empty text to leave it out, or nothing to keep it.
void LayOutAssets(const fs::path& folder, auto alter) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Testing::GameAssetFolder())) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // The order of a directory listing is unspecified. `alter` may draw a random number for each
    // file, so without sorting one seed could damage different files on different machines.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const fs::path name = file.lexically_relative(Testing::GameAssetFolder());
        fs::create_directories((folder / name).parent_path());
        if (const std::optional<std::string> bytes = alter(file, name.string()); !bytes) {
            // An untouched file is only linked. Whoever writes to it in `folder` later would write
            // into the real asset, and creating the link throws if the name is already taken, so
            // the callers empty the folder first.
            fs::create_symlink(file, folder / name);
        } else if (!bytes->empty()) {
            // A failure here leaves only this function; the caller carries on.
            ASSERT_TRUE(Files::Write(folder / name, *bytes));
        }
    }
}

enum class Damage : std::uint8_t { Truncated, Mutated };

std::string Damaged(std::string bytes, Damage damage, Random& random) {
    // Needs at least one byte to choose from, so it is called only after the check for empty text.
    const auto anywhere = [&] { return static_cast<std::size_t>(random.NextInt(static_cast<int>(bytes.size()))); };
    if (bytes.empty()) {
        // An unfinished object, because there is nothing here to cut or change, and LayOutAssets
        // would take an empty text as a wish to leave the file out.
        return "{";
    }
    if (damage == Damage::Truncated) {
        // At least one byte remains. Of 10 bytes, 1 to 10 are kept, so now and then the file stays
        // whole.
        return bytes.substr(0, anywhere() + 1);
    }
    for (int count = random.Range(1, 6); count > 0; --count) {
        // Half of the changes put in a character that numbers are made of. That can make a number
        // huge, negative or malformed in a file that otherwise still reads well, while a random
        // byte is more likely to spoil the format itself.
        bytes[anywhere()] = random.Chance(0.5) ? "0189e-"[random.NextInt(6)] : static_cast<char>(random.NextInt(256));
    }
    return bytes;
}

/// Visits the menu, then fights for a while. Returns how many enemies have come by then.
int PlayBothScenes(Testing::TestRuntime& runtime, const std::function<void(GameServices&)>& before = {}) {
    // The application ends with this function, so a second call on the same runtime starts afresh
    // and reads the saves from disk.
    Application application(runtime);
    if (before) {
        // The services exist by now but no scene is loaded, so what `before` stores is there when
        // the menu opens.
        before(application.Services());
    }
    for (const char* scene : {MainMenuScene, ArenaScene}) {
        runtime.GetScene().Load(scene);
        runtime.RunFrames(2);
        for (const Key key : {Key::Q, Key::E, Key::R, Key::V}) {
            runtime.Tap(key);
            runtime.RunFrames(20);
        }
    }
    const auto* director = runtime.GetScene().FindComponent<ArenaGameDirector>();
    // Without a director the arena never came up, which counts as no enemies.
    return director != nullptr ? director->Stage().Enemies.Sim().ActiveCount() : 0;
}

TEST(MissingAssetsSlow, TheGameRunsOnItsFallbacks) {
    // Complaints are expected here, so the log is caught but not examined.
    const Testing::LogCapture quiet;
    Testing::TestRuntime runtime({.Draws = true, .Size = {320, 180}});
    const fs::path folder = runtime.Platform().AssetFolder;
    fs::remove_all(folder);
    LayOutAssets(folder, [](const fs::path&, const std::string& name) -> std::optional<std::string> {
        // The engine's own shaders and default font stay, as the fallbacks still need something to
        // draw with. All the rest is left out, scenes included.
        const bool isTheEngines = name.starts_with("Shaders/Engine/") || name.starts_with("Fonts/Default");
        return isTheEngines ? std::nullopt : std::optional("");
    });
    EXPECT_GT(PlayBothScenes(runtime), 0);
}

/// Plays on assets of which about a quarter are damaged, then on damaged saves as well.
void PlayOnDamagedFiles(Damage damage, int seed, const Testing::TestOptions& options) {
    const Testing::LogCapture quiet;
    // The same generator damages the assets and then the saves, so the seed settles both.
    Random random(static_cast<std::uint64_t>(seed));
    Testing::TestRuntime runtime(options);
    // One that draws has laid out the engine's own shaders already.
    fs::remove_all(runtime.Platform().AssetFolder);
    LayOutAssets(runtime.Platform().AssetFolder, [&](const fs::path& file, const std::string& name) {
        // A damaged scene would keep the game from meeting the rest.
        const bool damages = random.Chance(0.25) && !name.starts_with("Scenes/");
        return damages ? std::optional(Damaged(*Files::Read(file), damage, random)) : std::nullopt;
    });
    // All three saves, with something in each.
    PlayBothScenes(runtime, [](GameServices& services) {
        services.Settings.RecordRunAndSave(12, 340, 600.0f);
        services.SkinProgression.NotifyNewRunStarted();
        services.SkinProgression.NotifyWaveCleared();
    });

    int saves = 0;
    for (const fs::directory_entry& save : fs::recursive_directory_iterator(runtime.Platform().UserProfileFolder)) {
        if (save.is_regular_file()) {
            // Damaged between the two plays: the first application has finished with the files,
            // and the second has yet to read them.
            ASSERT_TRUE(Files::Write(save.path(), Damaged(*Files::Read(save.path()), damage, random)));
            ++saves;
        }
    }
    // Guards the test itself, since a save that was never written, or was stored elsewhere, would
    // otherwise escape damage unnoticed.
    EXPECT_EQ(saves, 3);
    // The number of enemies doesn't matter here, as damage may change the game in many ways.
    // Coming back at all is the test.
    PlayBothScenes(runtime);
}

struct DamagedFiles : testing::TestWithParam<std::tuple<Damage, int>> {};

TEST_P(DamagedFiles, DoNotCrashTheGame) {
    const auto [damage, seed] = GetParam();
    PlayOnDamagedFiles(damage, seed, {});
}

/// Only a game that draws compiles the damaged shaders and uploads the damaged pictures and meshes.
struct DamagedFilesSlow : DamagedFiles {};

TEST_P(DamagedFilesSlow, DoNotCrashTheGameWhileItDraws) {
    const auto [damage, seed] = GetParam();
    PlayOnDamagedFiles(damage, seed, {.Draws = true, .Size = {320, 180}});
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFiles,
                         testing::Combine(testing::Values(Damage::Truncated, Damage::Mutated), testing::Range(0, 2)));
// Range leaves out its end, so these are seeds 2, 3 and 4, while the quick tests above take 0 and
// 1. The six drawing runs thus meet other damage than the four quick ones.
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFilesSlow,
                         testing::Combine(testing::Values(Damage::Truncated, Damage::Mutated), testing::Range(2, 5)));

} // namespace
} // namespace Tarnwick::Game
