#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiTextField.h"

// The canvas's vocabulary, which every screen speaks on every line.
namespace Tarnwick::UI {

using Engine::AspectMode;
using Engine::ColorBlock;
using Engine::ImageMode;
using Engine::NavDirection;
using Engine::NavigationMode;
using Engine::Place;
using Engine::PointerEvent;
using Engine::PointerId;
using Engine::ScrollBarLook;
using Engine::ScrollOptions;
using Engine::StackAxis;
using Engine::StackLayout;
using Engine::TextAlign;
using Engine::TextOverflow;
using Engine::UiButton;
using Engine::UiControl;
using Engine::UiGraphic;
using Engine::UiHandle;
using Engine::UiImage;
using Engine::UiListener;
using Engine::UiMesh;
using Engine::UiNode;
using Engine::UiScrollView;
using Engine::UiSeat;
using Engine::UiSlider;
using Engine::UiStack;
using Engine::UiText;
using Engine::UiTextField;
using Engine::UiTime;

using OnClick = Callback<void()>;

/// The canvas that every screen is designed on.
inline constexpr Vec2 ReferenceSize{1920.0f, 1080.0f};

} // namespace Tarnwick::UI
