#pragma once

// Everything a skin's recipe needs.
#include "bake/driver/Job.h"
#include "bake/models/champion/Wing.h"
#include "bake/models/champion/ZarnClips.h"
#include "bake/studio/Noise.h"
#include "bake/studio/sculpt/Sculpture.h"

#include <optional>

namespace Tarnwick::Bake {

/// The game finds a slot's role by the last word of its material.
namespace ZarnSlot {
inline constexpr const char* Body = "Skins/Shared/Body";
inline constexpr const char* Staff = "Skins/Shared/Bow";
/// His eyes, the hound's and the lantern's flame: all that changes colour when Doom is ready.
inline constexpr const char* Light = "Skins/Shared/EyeDefault";
inline constexpr const char* Hound = "Skins/Shared/Shadow";
inline constexpr const char* Spirit = "Skins/Shared/Ult";
inline constexpr const char* Prop = "Skins/Shared/Recall";
} // namespace ZarnSlot

/// Glows enough to keep its colour in the shade, and too little to lose its outline. Zarn's pale parts are like this,
/// which is what picks him out of a crowd.
constexpr Pigment Luminous(Pigment pigment) {
    pigment.Glow = 0.22f;
    return pigment;
}

struct Clothes {
    Pigment Tunic, Sleeve, Cuff, Glove, Hose, Boot, Sash, Buckle;
};

struct MaskCut {
    Pigment Face, Socket, Eye;
    /// The right eye, about `Landmark::Face`.
    Outline EyeShape;
};

/// A ring of pointed leaves of cloth, fur or metal: a skirt, a ruff.
struct Fringe {
    int Count;
    /// (radius, height) where each leaf starts, is widest, and ends.
    Vec2 Top, Belly, Tip;
    float Width;
    /// Its thickness as a share of its width.
    float Thickness = 0.4f;
    /// How unevenly the leaves end, in metres.
    float Ragged = 0.0f;
    /// 0.5 sets them between those of another ring.
    float Offset = 0.0f;
    /// Degrees left open at the front.
    float Gap = 0.0f;
};

struct HoundCoat {
    Pigment Ink;
    /// The tips of the ears, mane and tail.
    Pigment Wisp;
    Pigment Eye;
    /// Where the right ear ends, from `Landmark::HoundHead`.
    Vec3 EarTip{0.16, 0.38, -0.2};
    bool HasMane = true;
};

/// One skin being made: sculptures on the shared skeleton, and the garments that skins have in common. Those return
/// their piece, to be painted or added to.
class Wardrobe {
public:
    Wardrobe();

    /// Tunic, sash, sleeves, hands, legs and boots.
    Piece& Dress(const Clothes& clothes);
    Piece& AddMask(const MaskCut& cut);
    Piece& AddHood(Pigment cloth, Pigment trim, Pigment lining);
    Piece& AddSkirt(Pigment cloth, const Fringe& fringe);
    Piece& AddRuff(Pigment fur, const Fringe& fringe);
    /// A piece of the staff, in the right hand unless another bone is named.
    Piece& AddToStaff(std::string name, Pigment pigment, std::optional<Bone> bone = {});
    /// Returns the head.
    Piece& AddHound(const HoundCoat& coat);
    /// The great wings of the dive are these, enlarged.
    void AddSpiritWings(const Outline& fore, const Outline& hind);

    /// The blank pose that clips start from.
    Puppet Poser() const { return {Figure.Rig(), Bones}; }

    Sculpture Figure;
    Sculpture Hound;
    Sculpture Spirit;
    /// Shown only while recalling, by skins that have one.
    std::optional<Sculpture> Prop;
    const ZarnBones Bones;
};

/// The eyes of most masks: long, slanted and unamused.
Outline AlmondEye();
/// A stencil for painting the mask, drawn about `Landmark::Face`.
Shape OnMask(Outline outline);

/// The colours of the gallery card's sky.
struct CardSky {
    int Zenith, Horizon, Moon;
};

struct SkinDesign {
    /// Its folder under Skins/.
    std::string Name;
    Clip Recall;
    CardSky Sky;
    /// How he stands for his card.
    Pose CardPose;
    /// The baseline skin also sits for the interface's portrait.
    bool SitsForPortrait = false;
};

/// Writes the model with all its clips, its card and its contact sheets.
void WriteSkin(Job& job, const Wardrobe& wardrobe, const SkinDesign& design);

} // namespace Tarnwick::Bake
