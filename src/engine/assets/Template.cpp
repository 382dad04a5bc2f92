#include "engine/assets/Template.h"

#include "base/Record.h"
#include "engine/assets/AssetStore.h"

namespace Tarnwick::Engine {
namespace {

/// A template that lacks a part is refused, so that its user's stand-in shows instead. A scene has no stand-in.
enum class MissingPart : std::uint8_t { Refuse, LeaveOut };

class TemplateReader {
public:
    TemplateReader(AssetStore& assets, MissingPart missingPart) : _assets(assets), _missingPart(missingPart) {}

    Template Read(const Json& json) const {
        const auto base = LoadPart<Template>(json["Template"]);
        Template plan = base ? *base : Template();
        FromJson(json["Name"], plan.Name);
        FromJson(json["Active"], plan.Active);
        ReadPose(json, plan);
        for (const Json& component : json["Components"].Items()) {
            if (!component["Type"].String()) {
                throw AssetError("a component of \"" + plan.Name + "\" has no type");
            }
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
        if (path && !part && _missingPart == MissingPart::Refuse) {
            throw AssetError("it needs " + std::string(*path));
        }
        return part;
    }

    static void ReadPose(const Json& json, Template& plan) {
        FromJson(json["Position"], plan.Position);
        if (Vec3 angles{0.0f}; FromJson(json["Rotation"], angles)) {
            plan.Rotation = Euler(angles);
        }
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
    plan->Name = FromJsonOr(json["Name"], file.Name());
    return plan;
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
    assets.AddLoader<SceneFile>(".json", LoadScene);
}

} // namespace Tarnwick::Engine
