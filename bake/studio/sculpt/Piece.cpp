/*
 * Builds a solid from an ordered list of strokes and answers for a point how far the surface is,
 * what colour it has and which bones pull on it. Building calls change a brush, and each shape
 * takes a copy of it, so settings must come before the shape they are for. Distance folds the
 * strokes in order, and Normal and Snap sample it. Colour and bone weights compare the added
 * strokes by their own distances, and paint leaves the solid as it is.
 */
#include "bake/studio/sculpt/Piece.h"

#include "bake/studio/Noise.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Bake {

namespace {

constexpr float Far = 1000.0f;
/// Shares of a stroke's blend over which colours and bones give way to their neighbours'.
constexpr float ColourSoftness = 0.25f;
constexpr float BoneSoftness = 0.5f;

// Rounds off the minimum where a and b differ by less than the width; further apart it is the
// plain minimum. The dip is deepest when they are equal, a quarter of the width: 0 and 0 with a
// width of 0.02 give -0.005. The width must be above zero, which the floor in Blend sees to.
float SmoothMin(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.0f) / width;
    return std::min(a, b) - overlap * overlap * width * 0.25f;
}

Vec3 ColourAlong(const Pigment& pigment, const Shape& shape, Vec3 point) {
    return glm::mix(pigment.Root, pigment.Tip, glm::smoothstep(0.15f, 0.95f, shape.Along(point)));
}

} // namespace

// The skeleton is held by reference, so it must outlive the piece.
Piece::Piece(std::string name, const Skeleton& skeleton, Pigment pigment, Bone bone, bool paired)
    : _name(std::move(name)), _skeleton(skeleton),
      _paired(paired), _brush{.Form = {}, .Albedo = pigment, .Bones = {bone}} {}

Piece& Piece::On(std::vector<Bone> chain) {
    _brush.Bones = std::move(chain);
    return *this;
}

Piece& Piece::Tint(Pigment pigment) {
    _brush.Albedo = pigment;
    return *this;
}

Piece& Piece::Blend(float metres) {
    _brush.Blend = std::max(metres, 0.001f);
    return *this;
}

Piece& Piece::Add(Shape shape) {
    _bounds.Encapsulate(Padded(shape.Box, _brush.Blend * 0.5f));
    return Apply(Action::Add, std::move(shape));
}

Piece& Piece::AddBoth(const Shape& shape) {
    Add(shape).Add(shape.Flipped());
    // Only the reflected stroke, the last one, moves to the twins; the brush keeps its own bones
    // for the next shape.
    for (Bone& bone : _strokes.back().Bones) {
        bone = _skeleton[bone].Twin;
    }
    return *this;
}

Piece& Piece::AddLimb(const Limb& limb, Vec3 radii) {
    const Vec3 middle = _skeleton[limb.Lower].Pivot;
    const Pigment pigment = _brush.Albedo;
    Pigment upper = pigment;
    Pigment lower = pigment;
    upper.Tip = lower.Root = Lerp(pigment.Root, pigment.Tip, 0.5f);
    On(limb.Upper).Tint(upper).Add(Taper(_skeleton[limb.Upper].Pivot, radii.x, middle, radii.y));
    On(limb.Lower).Tint(lower).Add(Taper(middle, radii.y, _skeleton[limb.End].Pivot, radii.z));
    return On(limb.End).Tint(pigment);
}

Piece& Piece::Cut(Shape shape) {
    return Apply(Action::Cut, std::move(shape));
}

Piece& Piece::Carve(const Shape& shape, Pigment inside) {
    // A smooth cut also takes away up to a quarter of the blend around the shape, so the stencil
    // is grown to reach over the rim: a blend of 0.02 gives 0.011.
    return Cut(shape).Paint(inside, shape.Grown(0.006f + _brush.Blend * 0.25f));
}

Piece& Piece::Keep(Shape shape) {
    _bounds = Overlap(_bounds, shape.Box);
    return Apply(Action::Keep, std::move(shape));
}

Piece& Piece::Paint(Pigment pigment, Shape stencil) {
    _paints.push_back({.Form = std::move(stencil), .Albedo = pigment, .Bones = {}});
    return *this;
}

Piece& Piece::Faceted(float amount) {
    _finish.Faceting = amount;
    return *this;
}

Piece& Piece::Bumpy(float depth, float size) {
    _finish.BumpDepth = depth;
    _finish.BumpSize = size;
    return *this;
}

Piece& Piece::Ink(float width) {
    _finish.Ink = width;
    return *this;
}

Piece& Piece::Detail(float importance) {
    _finish.Detail = importance;
    return *this;
}

Piece& Piece::Slot(std::string material) {
    _finish.Slot = std::move(material);
    return *this;
}

Piece& Piece::Apply(Action action, Shape shape) {
    Stroke& stroke = _strokes.emplace_back(_brush);
    stroke.Does = action;
    stroke.Form = std::move(shape);
    return *this;
}

// Order matters: a cut bites only into the strokes before it, and a later Add can fill it again. A
// form farther off than the current distance plus the blend would leave SmoothMin's result
// unchanged, hence the box tests. Keep has none, since it does its work outside its shape.
float Piece::Distance(Vec3 point) const {
    float distance = Far;
    for (const Stroke& stroke : _strokes) {
        const Shape& form = stroke.Form;
        if (stroke.Does == Action::Keep) {
            distance = -SmoothMin(-distance, -form.Distance(point), stroke.Blend);
        } else if (stroke.Does == Action::Cut) {
            if (!IsBeyond(form.Box, point, stroke.Blend - distance)) {
                distance = -SmoothMin(-distance, form.Distance(point), stroke.Blend);
            }
        } else if (!IsBeyond(form.Box, point, stroke.Blend + distance)) {
            distance = SmoothMin(distance, form.Distance(point), stroke.Blend);
        }
    }
    return _finish.BumpDepth > 0.0f ? distance + ValueNoise(point / _finish.BumpSize) * _finish.BumpDepth : distance;
}

Vec3 Piece::Normal(Vec3 point, float reach) const {
    // The tiny upward lean leaves normalize something to work on where the differences cancel out,
    // so the result is then straight up instead of NaN.
    Vec3 slope(0.0f, 1e-9f, 0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 step(0.0f);
        step[axis] = reach;
        slope[axis] += Distance(point + step) - Distance(point - step);
    }
    return glm::normalize(slope);
}

Vec3 Piece::Snap(Vec3 point) const {
    for (int step = 0; step < 8; ++step) {
        point -= Normal(point, 0.005f) * Distance(point);
    }
    return point;
}

// Weights fall off with the gap to the nearest stroke: a blend of 0.02 and a softness of 0.25 make
// a width of 0.005, so a stroke 5 mm farther gets 0.37. Cuts and keeps stand at Far and fade to
// nothing beside an added stroke. There must be at least one stroke, as an empty list has no
// minimum.
std::vector<float> Piece::Influences(Vec3 point, float softness) const {
    std::vector<float> influences;
    for (const Stroke& stroke : _strokes) {
        influences.push_back(stroke.Does == Action::Add ? stroke.Form.Distance(point) : Far);
    }
    const float nearest = std::ranges::min(influences);
    for (std::size_t index = 0; index < _strokes.size(); ++index) {
        influences[index] =
            std::exp((nearest - influences[index]) / std::max(_strokes[index].Blend * softness, 0.004f));
    }
    return influences;
}

Pigment Piece::PigmentAt(Vec3 point, Coat coat) const {
    if (coat > 0) {
        Pigment pigment = _paints[coat - 1].Albedo;
        pigment.Root = pigment.Tip = ColourAlong(pigment, Stencil(coat), point);
        return pigment;
    }
    const std::vector<float> influences = Influences(point, ColourSoftness);
    Vec3 colour(0.0f);
    Vec2 shine(0.0f);
    float total = 0.0f;
    for (std::size_t index = 0; index < _strokes.size(); ++index) {
        const Stroke& stroke = _strokes[index];
        colour += ColourAlong(stroke.Albedo, stroke.Form, point) * influences[index];
        shine += Vec2(stroke.Albedo.Glow, stroke.Albedo.Gloss) * influences[index];
        total += influences[index];
    }
    return {.Root = colour / total, .Tip = colour / total, .Glow = shine.x / total, .Gloss = shine.y / total};
}

std::vector<float> Piece::BoneWeights(Vec3 point) const {
    const std::vector<float> influences = Influences(point, BoneSoftness);
    std::vector<float> weights(_skeleton.Count(), 0.0f);
    for (std::size_t index = 0; index < _strokes.size(); ++index) {
        const std::vector<Bone>& chain = _strokes[index].Bones;
        const auto links = static_cast<float>(chain.size());
        // Each link rules the middle of its stretch and shares the ends with its neighbours.
        const float place = glm::clamp(_strokes[index].Form.Along(point) * links - 0.5f, 0.0f, links - 1.0f);
        for (std::size_t link = 0; link < chain.size(); ++link) {
            // With two links, a point 0.25 along has place 0 and belongs to the first bone alone;
            // at 0.5 each bone gets half.
            const float pull = influences[index] * std::max(0.0f, 1.0f - std::abs(place - static_cast<float>(link)));
            // Takes the larger pull, not the sum, so that strokes overlapping on one bone do not
            // strengthen it.
            weights[chain[link]] = std::max(weights[chain[link]], pull);
        }
    }
    return weights;
}

} // namespace Tarnwick::Bake
