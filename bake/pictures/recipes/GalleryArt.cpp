// The sanctum in which the skins are shown, and its frames.

#include "bake/pictures/Drawing.h"

namespace Tarnwick::Bake {

void BakeGalleryArt(Job& job) {
    BakeDrawings(job, "UI/SkinsGallery");
}

} // namespace Tarnwick::Bake
