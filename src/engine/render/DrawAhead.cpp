#include "engine/render/DrawAhead.h"

#include "engine/canvas/UiSystem.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Engine {

namespace {

/// Far enough in front of the camera for the largest model to be in view, and near enough for the shadows to reach.
constexpr float Distance = 12.0f;

} // namespace

void DrawAhead(Scene& scene, std::span<const std::shared_ptr<const Template>> plans) {
    if (plans.empty()) {
        return;
    }
    DrawAhead(scene, [&scene, plans](SceneObject& stage) {
        // Two of each, since a batch of several may take another variant than a lone one.
        for (const std::shared_ptr<const Template>& plan : plans) {
            for (int copy = 0; copy < 2 && plan; ++copy) {
                scene.Instantiate(*plan, &stage);
            }
        }
    });
}

bool DrawAhead(Scene& scene, const std::function<void(SceneObject& stage)>& build) {
    const Context& context = scene.GetContext();
    const Camera* eye = context.Render.MainCamera();
    if (context.Pipeline == nullptr || eye == nullptr) {
        return false;
    }
    const Transform& view = eye->GetTransform();
    SceneObject& stage = scene.CreateObject("Drawn ahead");
    stage.GetTransform().SetPosition(view.Position() + view.Forward() * Distance);
    build(stage);
    // What the build put on show on the canvas is drawn too, and the frame's own painting starts afresh.
    context.Ui.Paint(context.Render.Overlay);
    context.Pipeline->Rehearse(
        {{context.Display.Width(), context.Display.Height()}, context.Time.Now(), context.Time.UnscaledNow()});
    context.Ui.RequestRepaint();
    // Out of sight at once: the destruction waits for the end of the frame.
    stage.SetActive(false);
    stage.Destroy();
    return true;
}

} // namespace Tarnwick::Engine
