#pragma once

#include "bake/studio/Skeleton.h"
#include "bake/studio/sculpt/Pigment.h"
#include "bake/studio/sculpt/Shape.h"

#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// How a piece is meshed and shaded.
struct Finish {
    /// The material slot; empty for the sculpture's own.
    std::string Slot;
    float Faceting = 0.0f;
    float Ink = 1.0f;
    float Detail = 1.0f;
    float BumpDepth = 0.0f;
    float BumpSize = 1.0f;
};

/// One closed surface of a sculpture, such as a head or a boot: shapes melted together in order, then painted.
/// `On`, `Tint` and `Blend` set up the brush for the shapes that follow.
class Piece {
public:
    /// Coat 0 is the colour that the shapes were added in; each `Paint` lays the next.
    using Coat = std::size_t;

    Piece(std::string name, const Skeleton& skeleton, Pigment pigment, Bone bone, bool paired);

    Piece& On(Bone bone) { return On(std::vector{bone}); }
    /// Shares the following shapes among the bones, from root to tip.
    Piece& On(std::vector<Bone> chain);
    Piece& Tint(Pigment pigment);
    /// The width, in metres, over which following shapes melt into what is there.
    Piece& Blend(float metres);

    Piece& Add(Shape shape);
    /// Adds the shape and its reflection, the latter on the twin bones.
    Piece& AddBoth(const Shape& shape);
    /// Clothes a limb's two long bones, given the radii at its three joints, and leaves the brush on its end.
    Piece& AddLimb(const Limb& limb, Vec3 radii);
    Piece& Cut(Shape shape);
    /// Cuts, and paints the hollow.
    Piece& Carve(const Shape& shape, Pigment inside);
    /// Cuts away whatever lies outside the shape.
    Piece& Keep(Shape shape);
    /// Colours the surface inside the stencil. The edge is cut into the mesh, so it stays crisp and costs triangles.
    Piece& Paint(Pigment pigment, Shape stencil);

    /// Shades each triangle flat, wholly or partly: stone and crystal.
    Piece& Faceted(float amount = 0.85f);
    Piece& Bumpy(float depth, float size);
    /// The outline's width, from 1 down to 0. Small details want less.
    Piece& Ink(float width);
    /// Above 1 the piece keeps more triangles than its size earns it (faces); below 1, fewer.
    Piece& Detail(float importance);
    Piece& Slot(std::string material);

    float Distance(Vec3 point) const;
    /// The outward direction, measured over `reach` metres.
    Vec3 Normal(Vec3 point, float reach) const;
    /// The point of the surface near `point`, for setting studs, eyes and tufts on it.
    Vec3 Snap(Vec3 point) const;

    const std::string& Name() const { return _name; }
    /// Whether the sculpture holds its reflection too.
    bool IsPaired() const { return _paired; }
    bool IsLight() const { return _strokes.front().Albedo.Glow > 0.5f; }
    const Bounds& Box() const { return _bounds; }
    const Finish& Style() const { return _finish; }
    Coat CoatCount() const { return _paints.size() + 1; }
    const Shape& Stencil(Coat coat) const { return _paints[coat - 1].Form; }
    /// The pigment there, with its gradient resolved: root and tip are the same.
    Pigment PigmentAt(Vec3 point, Coat coat) const;
    /// Each bone's pull on the point; not normalised.
    std::vector<float> BoneWeights(Vec3 point) const;

private:
    enum class Action { Add, Cut, Keep };

    struct Stroke {
        Shape Form;
        Action Does = Action::Add;
        Pigment Albedo;
        std::vector<Bone> Bones;
        float Blend = 0.02f;
    };

    Piece& Apply(Action action, Shape shape);
    /// How much each stroke has to say about the point; the nearest has 1.
    std::vector<float> Influences(Vec3 point, float softness) const;

    std::string _name;
    const Skeleton& _skeleton;
    bool _paired;
    Stroke _brush;
    std::vector<Stroke> _strokes;
    std::vector<Stroke> _paints;
    Bounds _bounds;
    Finish _finish;
};

} // namespace Tarnwick::Bake
