#pragma once

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Engine {

class AssetStore;
class ComponentRegistry;
class Display;
class Input;
class Mixer;
class QuitRequest;
class RenderPipeline;
class RenderWorld;
class Time;
class UiSystem;
struct PlatformFacts;

/// The engine's services, which the `Runtime` owns and every component reaches through its scene.
/// The game's own services are never here: they are passed to whoever needs them.
struct Context {
    const PlatformFacts& Platform;
    Engine::Time& Time;
    Engine::Input& Input;
    Engine::Display& Display;
    UiSystem& Ui;
    QuitRequest& Quit;
    AssetStore& Assets;
    ComponentRegistry& Components;
    RenderWorld& Render;
    /// For capturing the frame; null when nothing is drawn.
    RenderPipeline* Pipeline;
    Engine::Mixer& Mixer;
    /// For whatever only shows, particles included. The rules have generators of their own.
    Tarnwick::Random& Random;
};

} // namespace Tarnwick::Engine
