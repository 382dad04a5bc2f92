/*
 * Checks which textures in a scene get sharper filtering and how the audit groups them. The
 * fixture builds small object trees with textured meshes, and can show a texture on a canvas as
 * well. Filtering is then applied to the whole scene and read back from the textures themselves,
 * or counted by the audit. A texture is a shared object, so changing its sampling affects every
 * user of it, which is why those also used by the interface are left alone.
 */
#include "persistence/QuarnTextureQualityRuntime.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Tarnwick::Persistence {
namespace {

using namespace QuarnTextureQualityRuntime;
using TextureRef = std::shared_ptr<Engine::Texture>;

TextureRef MakeTexture(bool hasMips = true) {
    return std::make_shared<Engine::Texture>(Engine::TextureSpec{.Width = 4, .Height = 4, .HasMips = hasMips});
}

class TextureQualityTest : public testing::Test {
protected:
    /// Puts a textured mesh at the end of a new chain of objects.
    Engine::SceneObject& Place(std::initializer_list<const char*> path, const TextureRef& texture) {
        // A null parent makes the first name a root object; each later name becomes a child of the
        // one before. The path must hold at least one name, or the code below would dereference
        // null.
        Engine::SceneObject* object = nullptr;
        for (const char* name : path) {
            object = &Scene.CreateObject(name, object);
        }
        const auto material = Engine::Material::Create(Runtime.GetAssets(), Engine::EngineShaders::Lit);
        material->SetTexture(Engine::PropertyId("_BaseMap"), texture);
        object->AddComponent<Engine::MeshRenderer>(nullptr, material);
        return *object;
    }

    // Puts the texture in the interface. A test that also gives it to a mesh gets a texture with
    // two kinds of user.
    void ShowOnCanvas(const TextureRef& texture) {
        const auto& canvas = Runtime.Spawn<Engine::Canvas>(0, Vec2(1920.0f, 1080.0f));
        canvas.Root().Add<Engine::UiImage>("Picture", Engine::Place::Fill(), Engine::Sprite{texture});
    }

    Testing::TestRuntime Runtime{{.Assets = Testing::AssetSource::Game}};
    // Refers into Runtime, so it has to be declared after it.
    Engine::Scene& Scene = Runtime.GetScene();
};

TEST(TextureQuality, AnisotropyRisesWithThePreset) {
    EXPECT_EQ(ResolveAnisoLevelForSettings(false, 4), 1);
    EXPECT_EQ(ResolveAnisoLevelForSettings(true, 1), 1);
    EXPECT_EQ(ResolveAnisoLevelForSettings(true, 2), 4);
    EXPECT_EQ(ResolveAnisoLevelForSettings(true, 3), 8);
}

TEST_F(TextureQualityTest, OnlyMipMappedWorldTexturesAreRefiltered) {
    const TextureRef world = MakeTexture();
    const TextureRef flat = MakeTexture(false);
    const TextureRef shared = MakeTexture();
    // Two inactive rocks share one texture. The result of 1 below shows that inactive objects are
    // visited and that textures are counted, not the meshes using them.
    Place({"Rock"}, world).SetActive(false);
    Place({"OtherRock"}, world).SetActive(false);
    Place({"Decal"}, flat);
    Place({"Banner"}, shared);
    ShowOnCanvas(shared);

    // The requested level of 32 is capped at 16. The flat texture is skipped for want of mips and
    // the shared one because the canvas shows it, so both keep default sampling.
    EXPECT_EQ(ApplyWorldTextureFiltering(Scene, true, 32), 1);
    EXPECT_EQ(world->Sampling().Filter, Engine::TextureFilter::Trilinear);
    EXPECT_EQ(world->Sampling().Anisotropy, 16);
    EXPECT_EQ(flat->Sampling(), Engine::TextureSampling());
    EXPECT_EQ(shared->Sampling(), Engine::TextureSampling());

    // Switching the feature off must bring an already raised texture back to 1, whatever level is
    // passed along.
    ApplyWorldTextureFiltering(Scene, false, 8);
    EXPECT_EQ(world->Sampling().Anisotropy, 1);
}

TEST_F(TextureQualityTest, TheGroundsSoilIsRefilteredButNotItsDetailDabs) {
    const TextureRef soil = MakeTexture();
    const TextureRef dabs = MakeTexture();
    Engine::SceneObject& ground = Scene.CreateObject("Ground", &Scene.CreateObject("QuarnmoorMap"));
    const auto material = Engine::Material::Create(Runtime.GetAssets(), "Tarnwick/ArenaGround");
    material->SetTexture(Engine::PropertyId("_BaseMap"), soil);
    material->SetTexture(Engine::PropertyId("_DabMap"), dabs);
    ground.AddComponent<Engine::MeshRenderer>(nullptr, material);

    // One material carries both textures, yet the count is 1: the one in _BaseMap is refiltered
    // and audited, the one in _DabMap is not.
    EXPECT_EQ(ApplyWorldTextureFiltering(Scene, true, 8), 1);
    EXPECT_EQ(soil->Sampling().Anisotropy, 8);
    EXPECT_EQ(dabs->Sampling(), Engine::TextureSampling());
    EXPECT_EQ(AuditLoadedSceneTextures(Scene).Terrain.Total, 1);
}

TEST_F(TextureQualityTest, TheAuditSortsTexturesByTheirPlaceInTheScene) {
    const TextureRef shared = MakeTexture();
    // The lower-case root shows that names match in any case. Ground lies five levels below the
    // map and still counts as terrain, while TooDeep, one level further down, does not.
    Place({"quarnmoormap", "1", "2", "3", "4", "Ground"}, MakeTexture());
    Place({"BrushesRoot", "Grass"}, MakeTexture(false));
    Place({"QuarnmoorMap", "1", "2", "3", "4", "5", "TooDeep"}, MakeTexture());
    Place({"QuarnmoorMap", "Turret_Blue"}, MakeTexture());
    Place({"ZarnPlayer"}, shared);
    ShowOnCanvas(shared);
    ApplyWorldTextureFiltering(Scene, true, 8);

    const RuntimeTextureAudit audit = AuditLoadedSceneTextures(Scene);
    // Ground was raised to trilinear at 8 and the mipless Grass stayed bilinear at 1, which gives
    // the spread from MinAniso 1 to MaxAniso 8.
    EXPECT_EQ(audit.Terrain,
              (CategoryTextureStats{
                  .Total = 2, .Trilinear = 1, .Bilinear = 1, .WithMipmaps = 1, .MinAniso = 1, .MaxAniso = 8}));
    EXPECT_EQ(audit.Landmarks.Total, 1);
    EXPECT_EQ(audit.Ui.Total, 1);
    // The texture on ZarnPlayer is also on the canvas, so it is counted once, under Ui, and leaves
    // the character's group empty.
    EXPECT_EQ(audit.CharacterZarn, CategoryTextureStats());
}

} // namespace
} // namespace Tarnwick::Persistence
