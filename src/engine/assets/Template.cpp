/*
 * Reads templates and scenes from JSON into Template trees. TemplateReader starts from a copy of
 * the template an object names, if any, lays the object's own fields over it, swaps or adjusts the
 * model, then appends components and children, calling itself for each child. Parts come from the
 * store by path, and MissingPart decides whether one that fails to load stops the reading. A bare
 * .glb model is wrapped in a template of its own.
 */
#include "engine/assets/Template.h"

#include "base/Record.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Model.h"
#include "engine/render/Material.h"

namespace Tarnwick::Engine {
namespace {

/// A template that lacks a part is refused, so that its user's stand-in shows instead. A scene has no stand-in.
enum class MissingPart : std::uint8_t { Refuse, LeaveOut };

class TemplateReader {
public:
    TemplateReader(AssetStore& assets, MissingPart missingPart) : _assets(assets), _missingPart(missingPart) {}

    Template Read(const Json& json) const {
        const auto base = LoadPart<Template>(json["Template"]);
        // Copied, so that the changes below leave the loaded base as it was.
        Template plan = base ? *base : Template();
        FromJson(json["Name"], plan.Name);
        FromJson(json["Active"], plan.Active);
        ReadPose(json, plan);
        if (auto model = LoadPart<Model>(json["Model"])) {
            plan.MountedModel = std::move(model);
        }
        if (plan.MountedModel) {
            // Runs on an inherited model too, so an object can restyle its base's model without
            // naming it again.
            plan.MountedModel = Adjust(plan.MountedModel, json);
        }
        for (const Json& component : json["Components"].Items()) {
            if (!component["Type"].String()) {
                throw AssetError("a component of \"" + plan.Name + "\" has no type");
            }
            // Added after the components of the base, which all stay.
            plan.Components.push_back(component);
        }
        for (const Json& child : json["Children"].Items()) {
            plan.Children.push_back(Read(child));
        }
        return plan;
    }

private:
    template <class Part>
    std::shared_ptr<const Part> LoadPart(const Json& reference) const {
        const auto path = reference.String();
        auto part = path ? _assets.Load<Part>(*path) : nullptr;
        // A reference without a path is no error and gives null. Only a path that yields nothing
        // is refused, or passed on as null for a scene.
        if (path && !part && _missingPart == MissingPart::Refuse) {
            throw AssetError("it needs " + std::string(*path));
        }
        return part;
    }

    /// The copy shares the meshes and clips.
    std::shared_ptr<const Model> Adjust(const std::shared_ptr<const Model>& model, const Json& json) const {
        constexpr std::array Options{"Materials", "CastShadows", "ReceiveShadows", "Play"};
        // With none of the options set, the model is shared as it is and no copy is made.
        if (std::ranges::all_of(Options, [&json](const char* option) { return json[option].IsNull(); })) {
            return model;
        }
        auto adjusted = std::make_shared<Model>(*model);
        FromJson(json["Play"], adjusted->FirstClip);
        for (ModelNode& node : adjusted->Nodes) {
            // This can only switch shadows off: a node that casts none stays so even when the JSON
            // says true.
            node.CastsShadows &= FromJsonOr(json["CastShadows"], true);
            node.ReceivesShadows &= FromJsonOr(json["ReceiveShadows"], true);
            for (ModelSlot& slot : node.Slots) {
                // A slot without an entry, or whose material is left out, keeps the surface it
                // had.
                if (auto material = LoadPart<Material>(json["Materials"][slot.Name])) {
                    slot.Surface = std::move(material);
                }
            }
        }
        return adjusted;
    }

    static void ReadPose(const Json& json, Template& plan) {
        FromJson(json["Position"], plan.Position);
        if (Vec3 angles{0.0f}; FromJson(json["Rotation"], angles)) {
            plan.Rotation = Euler(angles);
        }
        // One number scales all axes alike, so 2 gives (2, 2, 2). The read below is for a Scale
        // given as a vector.
        if (float scale = 1.0f; FromJson(json["Scale"], scale)) {
            plan.Scale = Vec3(scale);
        }
        FromJson(json["Scale"], plan.Scale);
    }

    AssetStore& _assets;
    MissingPart _missingPart;
};

std::shared_ptr<Template> LoadTemplate(const AssetFile& file) {
    const Json json = file.ParseJson();
    auto plan = std::make_shared<Template>(TemplateReader(file.Store, MissingPart::Refuse).Read(json));
    // Without a name of its own, a template is called after its file, not after the base whose
    // name Read copied.
    plan->Name = FromJsonOr(json["Name"], file.Name());
    return plan;
}

std::shared_ptr<Template> LoadBareModel(const AssetFile& file) {
    const auto model = file.Store.Load<Model>(file.Path);
    return model ? std::make_shared<Template>(Template{.Name = file.Name(), .MountedModel = model}) : nullptr;
}

std::shared_ptr<SceneFile> LoadScene(const AssetFile& file) {
    const Json json = file.ParseJson();
    const TemplateReader reader(file.Store, MissingPart::LeaveOut);
    auto scene = std::make_shared<SceneFile>();
    for (const Json& object : json["Objects"].Items()) {
        scene->Objects.push_back(reader.Read(object));
    }
    return scene;
}

} // namespace

void AddTemplateLoaders(AssetStore& assets) {
    assets.AddLoader<Template>(".json", LoadTemplate);
    assets.AddLoader<Template>(".glb", LoadBareModel);
    assets.AddLoader<SceneFile>(".json", LoadScene);
}

} // namespace Tarnwick::Engine
