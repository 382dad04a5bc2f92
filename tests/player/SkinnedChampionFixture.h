/*
 * Sets up an unbound champion and a small asset folder of its own, so that skin and animation
 * tests need none of the game's models. The constructor puts materials and models into the asset
 * store, writes the skin files, and only then loads the registry that leads to them. Tests put on
 * a skin with Wear and afterwards look at the resulting model through the accessors. The services
 * come from the base fixture, which outlives the references kept here.
 */
#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/ChampionServicesFixture.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/skin/ZarnSkinBinding.h"
#include "skins/SkinAnimationClipResolver.h"
#include "support/Matchers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tarnwick::Testing {

/// A champion that is not bound yet, and four small skins: the baseline, "gold", the locked "party", whose recall has
/// confetti and a prop, and "broken", whose profile is missing. All but the baseline load lazily.
class SkinnedChampionTest : public testing::Test, public ChampionServicesFixture {
protected:
    // These are indices into the body's material slots and must keep the order in which PutModel
    // adds them.
    enum Slot : std::uint8_t { BodySlot, ShadowSlot, EyeSlot, UltSlot, PropSlot };

    // The members below are initialized before this body runs, so the binding already exists here
    // but has no skin.
    SkinnedChampionTest() {
        std::filesystem::create_directories(Assets.Folder());
        // The shaders are the one thing borrowed from the real game folder. The link needs its
        // parent folder to exist, hence the line before.
        std::filesystem::create_directory_symlink(GameAssetFolder() / "Shaders", Assets.Folder() / "Shaders");
        for (const char* name : {"Hidden", "Silhouette", "Needle"}) {
            Assets.Put(name, NamedMaterial(name));
        }
        PutModel("ClassicModel");
        // The suffix gives this model its own clip spellings, such as "Recall.anm" for "Recall",
        // which the resolver has to see through.
        PutModel("SkinModel", ".anm");
        WriteSkins();
        // Loading has to follow WriteSkins, which creates Registry.json and the files it names.
        Catalog.RegisterRegistry(Loader.LoadRegistry("Registry"));
        // The ring hangs on the champion and not on a skin's model, so its renderer stays the same
        // when skins change.
        Champion.CreateChild("GroundIndicator").AddComponent<Engine::MeshRenderer>();
    }

    static std::shared_ptr<Engine::Material> NamedMaterial(std::string name) {
        return std::make_shared<Engine::Material>(nullptr, std::move(name));
    }

    /// Its clips last a second, but for the recall's 2 s and the wind-down's 1.5 s. They move no bone.
    void PutModel(std::string path, std::string_view clipSuffix = "") {
        auto clips = std::make_shared<std::vector<Engine::AnimationClip>>();
        const auto addClip = [&](std::string_view name, float length) {
            clips->push_back({.Name = fmt::format("{}{}", name, clipSuffix), .Length = length, .Tracks = {}});
        };
        // Taking the names from the resolver's own list keeps the model complete when a required
        // clip is added there.
        for (const std::string_view name : Core::Skins::SkinAnimationClipResolver::ZarnGameplayRequiredClips) {
            addClip(name, 1.0f);
        }
        addClip("Recall", 2.0f);
        addClip("Recall_Winddown", 1.5f);

        const auto mesh =
            std::make_shared<Engine::Mesh>(Engine::PrimitiveMesh(Assets, Engine::Primitive::Sphere)->Data());
        Engine::ModelNode body{.Name = "Zarn", .Geometry = mesh, .Bones = {1}};
        // The order is that of the Slot enum. The last slot is named "Recall" but is reached as
        // PropSlot.
        for (const char* name : {"Body", "Shadow", "EyeDefault", "Ult", "Recall"}) {
            body.Slots.push_back({name, NamedMaterial(name)});
        }
        // A second renderer, whose slot 0 plays another part than the first one's.
        const Engine::ModelNode wings{.Name = "Wings", .Geometry = mesh, .Slots = {{"Ult", NamedMaterial("Ult")}}};
        // Parent counts nodes from 0, so 1 means Shadow_Root_Ground and 2 means
        // Shadow_Body2_Ground. A node inserted ahead of them would shift both. The body also has
        // to come before the wings, as Body() takes the first renderer it finds.
        const Engine::Model model{.Nodes = {body,
                                            {.Name = "Shadow_Root_Ground"},
                                            {.Name = "Shadow_Body2_Ground", .Parent = 1},
                                            {.Name = "Shadow_Body2_SKN", .Parent = 2},
                                            wings},
                                  .Clips = clips};
        Assets.Put(std::move(path), std::make_shared<Engine::Template>(Engine::Template{
                                        .Name = "Model", .MountedModel = std::make_shared<Engine::Model>(model)}));
    }

    void WriteSkins() const {
        Game.WriteAsset("Registry.json",
                        R"({"DefaultSkin": "Classic", "Skins": ["Classic", "Gold", "Party", "Broken"]})");
        // The baseline names no SkinId of its own; tests wear it as "zarn_classic".
        Game.WriteAsset("Classic.json", R"({"IsVanillaBaseline": true, "VisualProfile": "ClassicVisual"})");
        // "Recall*" catches the model's Recall slot, so the prop rests in the Hidden material.
        // "EyeCross" matches none of the model's slots.
        Game.WriteAsset("ClassicVisual.json", R"({
            "VisualModelAsset": "ClassicModel", "OccludedSilhouetteMaterial": "Silhouette", "SubmeshBindings": [
                {"SourceMaterialPattern": "EyeCross", "Role": "EyeHidden", "OverrideMaterial": "Hidden"},
                {"SourceMaterialPattern": "Recall*", "Role": "RecallProp", "OverrideMaterial": "Hidden"}]})");
        Game.WriteAsset("Gold.json", R"({"SkinId": "gold", "VisualProfileResourcePath": "GoldVisual"})");
        Game.WriteAsset("GoldVisual.json", R"({"VisualModelAsset": "SkinModel", "RenderingConfig": {
            "VisualScale": 1.3, "VisualYOffset": 0, "EyeDoomColor": [1, 0, 0, 0], "UltActiveTintColor": [1, 1, 0, 0.5]}})");
        Game.WriteAsset("Party.json", R"({"SkinId": "party", "Unlock": {"Mode": "RedeemCode"},
            "VisualProfileResourcePath": "PartyVisual", "VfxProfileResourcePath": "PartyVfx"})");
        Game.WriteAsset("PartyVisual.json", R"({"VisualModelAsset": "SkinModel"})");
        Game.WriteAsset("PartyVfx.json", R"({
            "Palette": {"HasCustomPalette": true, "GroundRingBase": [1, 0, 0, 1], "ShadowWispEdge": [0, 1, 0, 1]},
            "RecallVfx": {"HasCustomRecallConfig": true, "UseConfettiSparks": true, "UsesRecallProp": true,
                          "RecallPropMaterial": "Needle", "RecallVfxTemplate": "Balloons"}})");
        Game.WriteAsset("Balloons.json", "{}");
        Game.WriteAsset("Broken.json", R"({"SkinId": "broken", "VisualProfileResourcePath": "Nowhere"})");
    }

    // The bypass is what lets tests wear "party", which is locked behind a code. The result tells
    // whether the skin was applied.
    bool Wear(std::string_view skinId) { return Binding.ApplySkinById(skinId, {.BypassUnlockCheck = true}); }

    // This and the two accessors below dereference what they find unchecked, so a skin must be
    // worn first. Call them again after another Wear instead of keeping the reference, because the
    // skins use different models.
    Engine::SceneObject& Visual() const { return *Champion.FindChild("ZarnVisual"); }
    Engine::SkinnedMeshRenderer& Body() const {
        return *Visual().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    }
    Engine::AnimationPlayer& Clips() const { return *Visual().GetComponent<Engine::AnimationPlayer>(); }

    /// The component on the champion's descendant of that name.
    template <class T>
    T& Part(std::string_view name) const {
        // The descendant and its component must both exist, since neither lookup is checked.
        return *Champion.FindDescendant(name)->GetComponent<T>();
    }

    Engine::AssetStore& Assets = Game.GetAssets();
    Engine::SceneObject& Champion = Game.GetScene().CreateObject("Zarn");
    Player::ZarnSkinBinding& Binding = Champion.AddComponent<Player::ZarnSkinBinding>(Services);
};

} // namespace Tarnwick::Testing
