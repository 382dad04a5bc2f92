#pragma once

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/UiFocus.h"

namespace Tarnwick::Engine {

class Display;
class Input;
class Time;

/// Owns every canvas, turns the input devices into events for them, and paints them. There is one for the life of the
/// `Runtime`, as `Context::Ui`.
class UiSystem {
public:
    UiSystem(Input& input, Display& display, const Time& time, AssetStore& assets);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// A root that covers the screen, scaled so that all of `referenceSize` shows; one of its sides may be longer.
    /// A higher order draws on top. Games use the `Canvas` component, which ties this to a scene.
    UiNode& AddCanvas(std::string_view name, int sortOrder, Vec2 referenceSize);
    /// The parent of all canvases, in pixels: the place to start a search by name.
    UiNode& Screen() { return _screen; }
    /// The part of the screen that nothing hides, in pixels.
    Rect SafeArea() const;

    UiFocus& Focus() { return _focus; }
    Input& GetInput() const { return _input; }
    Display& GetDisplay() const { return _display; }

    /// Whether a press there would land on the interface.
    bool IsOverUi(Vec2 pixel) { return HitTest(_screen, pixel) != nullptr; }
    bool IsMouseOverUi();

    /// For the frame loop, in this order. `RaiseEvents` does nothing when called again in one frame.
    void BeginFrame();
    void RaiseEvents();
    void Update();
    /// Refills `overlay`, unless nothing has changed since the last time.
    void Paint(Overlay& overlay);
    /// Never while a handler is running.
    void FreeDestroyed();

    /// For nodes: something that is drawn has changed.
    void RequestRepaint() { _needsRepaint = true; }
    /// For nodes: keeps a destroyed one in memory until the end of the frame.
    void Bury(std::unique_ptr<UiNode> node) { _buried.push_back(std::move(node)); }

private:
    struct CanvasRoot {
        UiHandle<> Node;
        int SortOrder = 0;
        Vec2 ReferenceSize{1.0f};
    };

    void FitCanvases();
    void SamplePointers();
    void Navigate();

    Input& _input;
    Display& _display;
    const Time& _time;
    AssetStore& _assets;
    /// Made with the first canvas.
    CanvasMaterials _materials;
    bool _needsRepaint = true;
    std::int64_t _lastEventFrame = -1;
    std::vector<std::unique_ptr<UiNode>> _buried;
    UiNode _screen;
    UiFocus _focus;
    PointerRouter _pointers;
    std::vector<CanvasRoot> _canvases;
    std::vector<PointerSample> _samples;
    std::vector<UiNode*> _stepping;
};

} // namespace Tarnwick::Engine
