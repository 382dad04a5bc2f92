#pragma once

#include "bake/driver/Image.h"
#include "bake/studio/Mesh.h"

namespace Tarnwick::Bake {

/// A camera that circles a point, and what to make of its picture.
struct Shot {
    int Width = 512;
    int Height = 512;
    Vec3 Target{0.0f};
    /// Metres that the picture's height spans at the target.
    float Span = 2.0f;
    /// Where the camera stands: a yaw of 0 is in front of the model and 90 at its right; pitch is above the horizon.
    float Yaw = 30.0f;
    float Pitch = 15.0f;
    float FieldOfView = 24.0f;
    std::size_t Level = 0;
    float InkPixels = 2.0f;
    /// Transparent by default, for laying over other art.
    Vec4 Backdrop{0.0f};
    /// Whether the model's shadow falls on the plane y = 0.
    bool GroundShadow = true;
};

/// Draws the mesh on the CPU much as the game would: toon light with cast shadows, rim light, ink and glow.
/// Every slot is drawn opaque in its vertex colours, so erase those that should stay hidden.
Image Photograph(const Mesh& mesh, const Shot& shot);

} // namespace Tarnwick::Bake
