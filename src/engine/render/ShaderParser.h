#pragma once

#include "base/Result.h"
#include "engine/render/Shader.h"

#include <functional>

namespace Tarnwick::Engine {

/// Gives the text of an included file, by its path below the shader folder.
using IncludeReader = std::function<Result<std::string>(std::string_view path)>;

/// Reads the format of docs/rendering.md. A failure names the file and the line. The GLSL is not checked here.
Result<Shader> ParseShader(std::string name, std::string_view text, const IncludeReader& readInclude);

} // namespace Tarnwick::Engine
