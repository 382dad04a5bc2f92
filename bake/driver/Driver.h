#pragma once

#include "bake/driver/Job.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake {

struct Recipe {
    std::string Name;
    std::function<void(Job&)> Bake;
};

/// One bake tool: models, arena, pictures or sounds. The build fills this in (see bake/Main.cpp.in).
struct Kind {
    std::string Name;
    std::vector<Recipe> Recipes;
    /// Compiled recipes, each named after its recipe. A change to one redoes that recipe.
    std::vector<std::filesystem::path> RecipeCode;
    /// The libraries that all the recipes use. A change to one redoes them all.
    std::vector<std::filesystem::path> SharedCode;
    std::filesystem::path ContentFolder;
    std::filesystem::path AssetFolder;
    std::filesystem::path ReceiptFolder;
};

/// Bakes what the command line asks for and is out of date, reporting to `report`. A recipe that fails does not stop
/// the others. Returns the exit code.
int RunDriver(const Kind& kind, std::span<const std::string_view> arguments, std::ostream& report);

} // namespace Tarnwick::Bake
