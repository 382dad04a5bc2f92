#pragma once

#include <string_view>

namespace Tarnwick::Bake {

class Job;
struct Mesh;
struct Model;

/// When the bake was asked for sheets: three close views, and below them the second detail level from the play camera,
/// enlarged and then at its true size on a 1080-line screen, and the last level.
void WriteContactSheet(Job& job, std::string_view name, const Mesh& mesh);

/// That sheet, and "<name>_clips", with a strip of frames for each clip in order.
void WriteContactSheets(Job& job, const Model& model);

} // namespace Tarnwick::Bake
