#include "game/GameServices.h"

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Game {

// Members are built in the header's order, whatever this list says: the loader before the catalog
// that reads through it, Audio before Settings, Normals before Inking, and Theme and UiProfile
// before Widgets.
GameServices::GameServices(Engine::Scene& scene)
    : SkinLoader(scene.GetContext().Assets), SkinCatalog(SkinLoader),
      SkinProgression(scene.GetContext().Platform, SkinCatalog,
                      Core::Redemption::LocalRewardCodeBackend(scene.GetContext().Assets)),
      Audio(scene.GetContext(), SkinCatalog.ResolveActiveSkin()), Settings(scene, Audio),
      Inking(scene.GetContext().Render, Normals), UiProfile(scene.GetContext().Platform.IsMobile),
      Theme(scene.GetContext().Assets), Widgets(Theme, UiProfile, &Audio) {}

} // namespace Tarnwick::Game
