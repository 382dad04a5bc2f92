// The painted icons of the spells, the items and the augment families.

#include "bake/pictures/Drawing.h"

namespace Tarnwick::Bake {

void BakeIcons(Job& job) {
    BakeDrawings(job, "UI/Icons");
    BakeDrawings(job, "UI/Augments");
}

} // namespace Tarnwick::Bake
