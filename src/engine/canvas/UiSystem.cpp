/*
 * Drives one tree of interface nodes through the frame. Canvases are fitted to the display,
 * devices become pointer samples, typing and focus steps, and then the shown nodes are updated and
 * painted if something asked for it. Destroyed nodes wait in a separate list until FreeDestroyed,
 * so pointers gathered during a frame stay valid.
 */
#include "engine/canvas/UiSystem.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {

constexpr PointerId MousePointer = std::numeric_limits<PointerId>::min();
// A stick has to lean further than this along a direction before it counts as held.
constexpr float StickThreshold = 0.55f;

struct DirectionBinding {
    NavDirection Direction;
    Key Arrow;
    GamepadButton Pad;
    Vec2 Stick;
};

constexpr std::array DirectionBindings{
    DirectionBinding{NavDirection::Up, Key::UpArrow, GamepadButton::DpadUp, {0.0f, 1.0f}},
    DirectionBinding{NavDirection::Down, Key::DownArrow, GamepadButton::DpadDown, {0.0f, -1.0f}},
    DirectionBinding{NavDirection::Left, Key::LeftArrow, GamepadButton::DpadLeft, {-1.0f, 0.0f}},
    DirectionBinding{NavDirection::Right, Key::RightArrow, GamepadButton::DpadRight, {1.0f, 0.0f}},
};

// Lists parents before their children. A node that is not shown cuts off its whole subtree.
void CollectShown(UiNode& node, std::vector<UiNode*>& nodes) {
    if (node.IsShown()) {
        nodes.push_back(&node);
        for (const auto& child : node.Children()) {
            CollectShown(*child, nodes);
        }
    }
}

Place FromCorner(Vec2 size) {
    return Place::Pin(Vec2(0.0f), Vec2(0.0f), size);
}

} // namespace

UiSystem::UiSystem(Input& input, Display& display, const Time& time, AssetStore& assets)
    : _input(input), _display(display), _time(time), _assets(assets),
      _screen({*this, nullptr, "Screen", FromCorner(Vec2(0.0f))}), _focus(_screen), _pointers(_screen, _focus) {}

// The tree is emptied here, while the focus, the pointer router and the burial list still exist;
// members are torn down only after this body.
UiSystem::~UiSystem() {
    _screen.DestroyChildren();
    FreeDestroyed();
}

UiNode& UiSystem::AddCanvas(std::string_view name, int sortOrder, Vec2 referenceSize) {
    if (!_materials.Shared) {
        _materials = CanvasMaterials::Create(_assets);
    }
    UiNode& root = _screen.Add(name);
    // The list stays sorted, and a canvas with an order already in use goes after its equals, so
    // the newest of them is on top.
    _canvases.insert(std::ranges::upper_bound(_canvases, sortOrder, {}, &CanvasRoot::SortOrder),
                     {root, sortOrder, referenceSize});
    FitCanvases();
    // Bringing each to the front in ascending order leaves the highest order frontmost.
    for (const CanvasRoot& canvas : _canvases) {
        canvas.Node->MoveToFront();
    }
    return root;
}

void UiSystem::FitCanvases() {
    // Entries with an empty handle go first, because the loops over the list dereference every
    // node.
    std::erase_if(_canvases, [](const CanvasRoot& canvas) { return !canvas.Node; });
    // A display of zero size counts as one pixel, which keeps the scale above zero for the
    // division below.
    const Vec2 pixels = glm::max(Vec2(_display.Width(), _display.Height()), Vec2(1.0f));
    _screen.SetPlace(FromCorner(pixels));
    for (const CanvasRoot& canvas : _canvases) {
        // The tighter side decides. A 1920x1080 reference on 2560x1080 pixels gets scale 1 and a
        // canvas of 2560x1080, so the width grows and nothing is cut off.
        const float scale = std::min(pixels.x / canvas.ReferenceSize.x, pixels.y / canvas.ReferenceSize.y);
        canvas.Node->SetPlace(FromCorner(pixels / scale));
        canvas.Node->SetScale(scale);
    }
}

Rect UiSystem::SafeArea() const {
    const auto area = _display.SafeArea();
    return Rect::FromSize(Vec2(area.X, area.Y), Vec2(area.Width, area.Height));
}

bool UiSystem::IsMouseOverUi() {
    return _input.HasMouse() && IsOverUi(_input.MousePosition());
}

void UiSystem::BeginFrame() {
    FitCanvases();
}

void UiSystem::RaiseEvents() {
    if (std::exchange(_lastEventFrame, _time.FrameCount()) == _time.FrameCount()) {
        return;
    }
    SamplePointers();
    _pointers.Route(_samples);
    _focus.PassTyping(_input);
    Navigate();
}

void UiSystem::SamplePointers() {
    _samples.clear();
    if (_input.HasMouse()) {
        // Sampled even with no button down, so that position and wheel still get through.
        _samples.push_back({.Id = MousePointer,
                            .Position = _input.MousePosition(),
                            .Pressed = _input.WasPressed(MouseButton::Left),
                            .Held = _input.IsHeld(MouseButton::Left),
                            .Wheel = _input.Scroll().y / ScrollPerNotch});
    }
    for (const Touch& touch : _input.Touches()) {
        // A touch that has ended is still passed on once with Held false, which shows its release.
        _samples.push_back({.Id = touch.Id, .Position = touch.Position, .Pressed = touch.Began, .Held = !touch.Ended});
    }
}

void UiSystem::Navigate() {
    std::optional<NavDirection> held;
    bool pressed = false;
    float strongestTilt = StickThreshold;
    for (const DirectionBinding& binding : DirectionBindings) {
        if (_input.WasPressed(binding.Arrow) || _input.WasPressed(binding.Pad)) {
            held = binding.Direction;
            pressed = true;
            break;
        }
        const bool down = _input.IsHeld(binding.Arrow) || _input.IsHeld(binding.Pad);
        if (const float tilt = down ? 2.0f : Dot(_input.LeftStick(), binding.Stick); tilt > strongestTilt) {
            strongestTilt = tilt;
            held = binding.Direction;
        }
    }
    if (pressed) {
        // Two taps in two frames are two steps, although the key never looked released.
        _focus.Steer(std::nullopt, 0.0f);
    }
    // Called with no direction too, which is how the focus learns of a release. Unscaled time
    // keeps the pace independent of the game's time scale.
    _focus.Steer(held, _time.UnscaledDeltaTime());

    const bool submit =
        _input.WasPressed(Key::Enter) || _input.WasPressed(Key::NumpadEnter) || _input.WasPressed(GamepadButton::South);
    // The presses are used up only if the focus accepted the submit; otherwise they remain for
    // other readers of the input.
    if (submit && _focus.Submit()) {
        _input.Consume(Key::Enter);
        _input.Consume(Key::NumpadEnter);
        _input.Consume(GamepadButton::South);
    }
}

void UiSystem::Update() {
    // Gathered first, since a step may add, reorder or destroy nodes; none is freed before the frame ends.
    _stepping.clear();
    CollectShown(_screen, _stepping);
    const UiTime time{.Delta = _time.UnscaledDeltaTime(), .Now = _time.UnscaledNow()};
    for (UiNode* node : _stepping) {
        // Checked again, since an earlier step may have hidden this node after it was gathered.
        if (node->IsShown()) {
            node->Notify([&](UiListener& listener) { listener.Update(time); });
        }
    }

    const bool typing = _focus.Current() != nullptr && _focus.Current()->IsTyping();
    if (typing != _display.IsTextEntryOn()) {
        _display.SetTextEntry(typing);
    }
}

void UiSystem::Paint(Overlay& overlay) {
    // The flag is cleared before painting, so a request made meanwhile survives until the next
    // call.
    if (std::exchange(_needsRepaint, false)) {
        PaintCanvases(_screen, _materials, overlay);
    }
}

void UiSystem::FreeDestroyed() {
    // A destructor may destroy other nodes.
    while (!_buried.empty()) {
        // The list is moved out before it is cleared, so a destructor that buries another node
        // appends to a fresh list, and the loop picks that up.
        std::exchange(_buried, {}).clear();
    }
}

} // namespace Tarnwick::Engine
